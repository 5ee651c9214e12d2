<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>Wybierz ćwiczenie</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>Karty bingo</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Szyfrogram</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>Uzupełnij luki</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Fiszki</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Pomieszane litery</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Magiczne kwadraty</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Dopasowywanie</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Test wyboru</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>Wykreślanka ze wskazówkami</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Wykreślanka z pierwszymi literami</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>Wykreślanka</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>Wpisywanka ze wskazówkami</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>Wpisywanka z pierwszymi literami</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>Wpisywanka - słowa</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>Krzyżówka</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>Karty &amp;bingo</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bngo</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Karty bingo</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - Karty bingo - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>S&amp;zyfrogramy</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Szyf</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>Szyfrogramy</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - Szyfrogram - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>&amp;Uzupełnij luki</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Luki</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>Uzupełnij luki</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - Uzupełnij luki - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>&amp;Fiszki</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>Fisz</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - Fiszki - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>&amp;Pomieszane litery</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>Pom</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - Pomieszane litery - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>&amp;Magiczne kwadraty</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Kwad</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - Magiczny kwadrat - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>&amp;Dopasowywanie</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Dop</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - Dopasowywanie - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>&amp;Test wyboru</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Wyb</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>Test wyboru</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - Test wyboru - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>Wykreślanka / &amp;wskazówki</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>WkW</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>Wykreślanka ze wskazówkami</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - Wykreślanka ze wskazówkami - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>Wykreślanka / pierwsze &amp;litery</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>WkL</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>Wykreślanka - pierwsze litery</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - Wykreślanka z pierwszymi literami - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>Wykreślanka / sł&amp;owa</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>WkS</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Wykreślanka ze słowami</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - Wykreślanka - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>%n użyte słowo</numerusform>
            <numerusform>%n użyte słowa</numerusform>
            <numerusform>%n użytych słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>Błąd - brak liter do zaszyfrowania
To ćwiczenie szyfruje litery słów; te słowa nie zawierają żadnej litery.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>Błąd - lista słów jest pusta</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>Błąd - za mało słów</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>Błąd - wszystkie słowa muszą mieć wskazówki</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>%1 wymaga co najmniej %n słowa, a lista słów ma ich %2.</numerusform>
            <numerusform>%1 wymaga co najmniej %n słów, a lista słów ma ich %2.</numerusform>
            <numerusform>%1 wymaga co najmniej %n słów, a lista słów ma ich %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>To ćwiczenie wymaga co najmniej %n słowa, a lista słów ma ich %1.</numerusform>
            <numerusform>To ćwiczenie wymaga co najmniej %n słów, a lista słów ma ich %1.</numerusform>
            <numerusform>To ćwiczenie wymaga co najmniej %n słów, a lista słów ma ich %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>brak liter</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>litera zbyt długa na jedną kratkę diagramu</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>tylko jedna litera</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>brak miejsca</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>dłuższe niż %n kolumna</numerusform>
            <numerusform>dłuższe niż %n kolumny</numerusform>
            <numerusform>dłuższe niż %n kolumn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>dłuższe niż %n wiersz</numerusform>
            <numerusform>dłuższe niż %n wiersze</numerusform>
            <numerusform>dłuższe niż %n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>więcej niż %n słowo</numerusform>
            <numerusform>więcej niż %n słowa</numerusform>
            <numerusform>więcej niż %n słów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>Umieszczono %1 z %n słowa — nie umieszczono: %2</numerusform>
            <numerusform>Umieszczono %1 z %n słów — nie umieszczono: %2</numerusform>
            <numerusform>Umieszczono %1 z %n słów — nie umieszczono: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n słowo</numerusform>
            <numerusform>%n słowa</numerusform>
            <numerusform>%n słów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>Nie udało się narysować całej strony:</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>pozycja leży poza obszarem rysowania.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>Nie udało się narysować strony: powierzchnia nie ma użytecznej skali.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Brak dostępnej drukarki.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>Drukarka nie podaje użytecznej rozdzielczości ani rozmiaru papieru.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>Drukarka podaje krawędzie strony spoza zakresu.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>Nie udało się narysować listy słów: powierzchnia nie ma użytecznej skali.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>Wpisz nazwę pliku.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>Nie udało się zapisać stron.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>Kart bingo nie można zapisać jako pliku tekstowego.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>Fiszek nie można zapisać jako pliku tekstowego.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>Kart bingo nie można skopiować do schowka.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>Fiszek nie można skopiować do schowka.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>Nie zapisano żadnej strony:</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>nie udało się zakodować obrazu (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>Obraz strony nie ma rozmiaru.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>Nie udało się rysować na obrazie strony.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>Rozdzielczość PDF musi być dodatnia.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Nie udało się rozpocząć dokumentu PDF.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>Dokument PDF nie jest otwarty.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>Nie udało się rozpocząć nowej strony PDF.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Nie udało się zakończyć dokumentu PDF.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>Dokument PDF nie ma stron; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>Zadanie drukowania zostało już rozpoczęte.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nie zainstalowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>Drukarka %1 jest niedostępna.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>Nie wybrano drukarki.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>Nie udało się rozpocząć zadania drukowania na drukarce %1.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>Zadanie drukowania nie jest uruchomione.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Drukarka nie mogła rozpocząć nowej strony.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>Nie udało się zakończyć zadania drukowania.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>Drukarka zgłosiła błąd; strony mogły nie zostać wydrukowane.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Nie zainstalowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>Nie zainstalowano żadnej drukarki.

Zainstaluj drukarkę, aby drukować, albo użyj przycisku &quot;Zapisz&quot;, aby zapisać ćwiczenie jako plik PDF i wydrukować ten plik.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>Nie zainstalowano żadnej drukarki.

Zainstaluj drukarkę, aby wydrukować listę słów.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>Pytanie typu dopasowywanie wymaga łącznie co najmniej %1 słów i %2 wskazówek (dodatkowe wskazówki też się liczą); to pytanie zawiera: %3 i %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n słowo</numerusform>
            <numerusform>%n słowa</numerusform>
            <numerusform>%n słów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n wskazówka</numerusform>
            <numerusform>%n wskazówki</numerusform>
            <numerusform>%n wskazówek</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>Pytanie testu wyboru wymaga co najmniej %1 odpowiedzi do wyboru.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1: nie można zapisać jako quizu GIFT. Pytaniami quizu mogą stać się tylko ćwiczenia: dopasowywanie, test wyboru, uzupełnij luki, pomieszane litery, szyfrogramy i fiszki.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1: nie można zapisać jako quizu Moodle XML. Pytaniami quizu mogą stać się tylko ćwiczenia: dopasowywanie, test wyboru, uzupełnij luki, pomieszane litery, szyfrogramy i fiszki.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>To ćwiczenie</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>%1 (&quot;%2&quot;, &quot;%3&quot;) zawiera &quot;-&gt;&quot;, co GIFT odczytuje jako strzałkę między słowem a jego wskazówką, więc quiz by się zmienił. Zamiast tego zapisz quiz jako Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>GIFT nie ma miejsca na dodatkowe wskazówki, więc pytanie typu dopasowywanie wymaga w nim co najmniej %1 słów; to pytanie zawiera: %2. Zamiast tego zapisz quiz jako Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>Pytanie %1 (odpowiedź &quot;%2&quot;) zawiera &quot;-&gt;&quot;, co GIFT odczytuje jako strzałkę pytania typu dopasowywanie, więc quiz by się zmienił. Zamiast tego zapisz quiz jako Moodle XML (.xml).</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>Zapisz ćwiczenie jako plik PDF</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>Brak ćwiczenia do wydrukowania.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>Brak ćwiczenia do zapisania.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>Kopii niezapisanej pracy nie ma gdzie zapisać.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>Brak listy słów w pamięci</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Zapisz listę słów</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 z %2 zamierzonych</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>Umieszczono %1 z %n słowa. Nie umieszczono:</numerusform>
            <numerusform>Umieszczono %1 z %n słów. Nie umieszczono:</numerusform>
            <numerusform>Umieszczono %1 z %n słów. Nie umieszczono:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge nie został poprawnie zamknięty ostatnim razem. Zachowano niezapisaną pracę nad listą słów bez nazwy: %n wiersz, ostatnia zmiana: %1.

Przywrócić ją czy odrzucić?</numerusform>
            <numerusform>Lexiforge nie został poprawnie zamknięty ostatnim razem. Zachowano niezapisaną pracę nad listą słów bez nazwy: %n wiersze, ostatnia zmiana: %1.

Przywrócić ją czy odrzucić?</numerusform>
            <numerusform>Lexiforge nie został poprawnie zamknięty ostatnim razem. Zachowano niezapisaną pracę nad listą słów bez nazwy: %n wierszy, ostatnia zmiana: %1.

Przywrócić ją czy odrzucić?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge nie został poprawnie zamknięty ostatnim razem. Zachowano niezapisaną pracę nad listą słów &quot;%2&quot;: %n wiersz, ostatnia zmiana: %1.

Przywrócić ją czy odrzucić?</numerusform>
            <numerusform>Lexiforge nie został poprawnie zamknięty ostatnim razem. Zachowano niezapisaną pracę nad listą słów &quot;%2&quot;: %n wiersze, ostatnia zmiana: %1.

Przywrócić ją czy odrzucić?</numerusform>
            <numerusform>Lexiforge nie został poprawnie zamknięty ostatnim razem. Zachowano niezapisaną pracę nad listą słów &quot;%2&quot;: %n wierszy, ostatnia zmiana: %1.

Przywrócić ją czy odrzucić?</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>Nie udało się zapisać kopii bezpieczeństwa niezapisanej listy słów:</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>Pliki list słów</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Wartości rozdzielane przecinkami</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>Pliki Sudoku</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Pliki PDF</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>Pliki BMP</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>Zapisz ćwiczenie jako plik BMP</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>Pliki JPG</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>Zapisz ćwiczenie jako plik JPG</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Pliki tekstowe</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>Zapisz ćwiczenie jako plik tekstowy</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>Quiz Moodle XML</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>Zapisz ćwiczenie jako quiz Moodle XML</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>Quiz GIFT</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>Zapisz ćwiczenie jako quiz GIFT</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>Strona internetowa (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>Zapisz ćwiczenie jako stronę internetową</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>Zapisz ćwiczenie</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>Lista słów HTML</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Pliki tekstowe</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>Zapisz ćwiczenie jako plik %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>Plik &quot;%1&quot; jest otwarty także w innym oknie Lexiforge.

Okno, które zapisze jako ostatnie, zastąpi to, co zapisało drugie; polecenie Zapisz pyta przed zastąpieniem zmian wprowadzonych gdzie indziej.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>kopie dla ucznia i dla nauczyciela</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>kopie dla nauczyciela</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>kopie dla ucznia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>Plik &quot;%1&quot; już istnieje.

Zastąpić go?</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>%n z zapisywanych plików już istnieje (%1).

Zastąpić je?</numerusform>
            <numerusform>%n z zapisywanych plików już istnieją (%1).

Zastąpić je?</numerusform>
            <numerusform>%n z zapisywanych plików już istnieje (%1).

Zastąpić je?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>Zostanie wydrukowana %n strona kart bingo (%1).</numerusform>
            <numerusform>Zostaną wydrukowane %n strony kart bingo (%1).</numerusform>
            <numerusform>Zostanie wydrukowanych %n stron kart bingo (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>Zostanie wydrukowana %n wersja (%1).</numerusform>
            <numerusform>Zostaną wydrukowane %n wersje (%1).</numerusform>
            <numerusform>Zostanie wydrukowanych %n wersji (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>Drukuj wiele wersji - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>Drukuj - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>Tutaj nie można zapisywać stron.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>Nie udało się odczytać rozmiaru strony drukarki.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>Zostanie zapisane:</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>Zostanie zapisany %n plik:</numerusform>
            <numerusform>Zostaną zapisane %n pliki:</numerusform>
            <numerusform>Zostanie zapisanych %n plików:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (zastępuje istniejący plik)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>Zapisano %n plik: %1</numerusform>
            <numerusform>Zapisano %n pliki: %1</numerusform>
            <numerusform>Zapisano %n plików: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - Preferencje</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - Instrukcje</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1 firmy ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>Rozmiar czcionki wskazówek:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>Nie można już znaleźć listy słów &quot;%1&quot;.
Usunąć ją z listy ostatnich plików?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>Plik &quot;%1&quot; został zmieniony przez inny program, odkąd go tu otwarto.

Zastąpić go listą słów widoczną tutaj?</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>Drukuj - Lista słów</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>Nie udało się wydrukować listy słów.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>Nie można zapisać listy ostatnich plików:</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>Nie można utworzyć folderu &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Folder dokumentów jest nieznany, więc nie można utworzyć w nim folderu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Folder konfiguracji jest nieznany, więc nie można utworzyć w nim folderu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>Nie można odczytać pliku ustawień, więc zostaną użyte ustawienia domyślne:</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>Nie można odczytać pliku ustawień &quot;%1&quot;, więc zostaną użyte ustawienia domyślne:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>Nie można zapisać ustawień:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>Sprawdzanie pisowni zakończone.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>Sprawdzanie pisowni wymaga słownika, a żaden nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>Sprawdzanie pisowni jest niedostępne: nie znaleziono słownika %1.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>Sprawdzanie pisowni jest niedostępne: nie znaleziono słownika %1 w %2.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>Nie udało się odczytać słownika użytkownika:</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>Brak słowa do dodania do słownika.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>Do słownika można dodać tylko pojedyncze słowo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>&quot;%1&quot; zawiera litery, których słownik nie może przechować.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>Brak słownika użytkownika, do którego można dodać słowo.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>Nie udało się dodać słowa do słownika użytkownika:</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>Usunąć zaznaczone słowo i wskazówkę z listy?</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>W losowej kolejności można ułożyć najwyżej 200 słów.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>Nie wybrano miejsca w tabeli, w którym ma zostać wstawiony znak.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>Przekształć listę słów</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>Wskazówki - na małe litery</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>Wskazówki - na wielkie litery</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>Słowa - na małe litery</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>Słowa - na wielkie litery</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>Sortuj słowa według długości</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>Sortuj słowa alfabetycznie</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>Ułóż słowa w losowej kolejności</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>Kliknij znak, aby go wstawić</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>Brak słów. Nie można zapisać listy słów</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>Nierozpoznane rozszerzenie pliku.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Otwórz listę słów</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Importuj listę słów</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>Wskazówka może mieć najwyżej 120 znaków</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>Słowo może mieć najwyżej 30 znaków</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n znak</numerusform>
            <numerusform>%n znaki</numerusform>
            <numerusform>%n znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n wskazówka jest za długa, między innymi:</numerusform>
            <numerusform>%n wskazówki są za długie, między innymi:</numerusform>
            <numerusform>%n wskazówek jest za długich, między innymi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n wskazówka jest za długa:</numerusform>
            <numerusform>%n wskazówki są za długie:</numerusform>
            <numerusform>%n wskazówek jest za długich:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n słowo jest za długie, między innymi:</numerusform>
            <numerusform>%n słowa są za długie, między innymi:</numerusform>
            <numerusform>%n słów jest za długich, między innymi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n słowo jest za długie:</numerusform>
            <numerusform>%n słowa są za długie:</numerusform>
            <numerusform>%n słów jest za długich:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>Wiersz %1 (%n znak): %2</numerusform>
            <numerusform>Wiersz %1 (%n znaki): %2</numerusform>
            <numerusform>Wiersz %1 (%n znaków): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>%n dostępne słowo</numerusform>
            <numerusform>%n dostępne słowa</numerusform>
            <numerusform>%n dostępnych słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>Wskazówka - definicja</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>Zapisać zmiany w liście słów przed kontynuowaniem?</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>Lista słów nie została jeszcze otwarta.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>Lista słów nie została jeszcze zapisana.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>Lista zawiera znaki sterujące, których plik listy słów nie może zawierać.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>wiersz %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>Znak &quot;%1&quot; (%2) nie mieści się w formacie (miejsce: %3): format obsługuje tylko litery zachodnioeuropejskie (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>temat</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>1 znak, który nie był poprawnym UTF-8, zastąpiono znakiem &quot;�&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n znak, który nie był poprawnym UTF-8, zastąpiono znakiem &quot;�&quot;.</numerusform>
            <numerusform>%n znaki, które nie były poprawnym UTF-8, zastąpiono znakiem &quot;�&quot;.</numerusform>
            <numerusform>%n znaków, które nie były poprawnym UTF-8, zastąpiono znakiem &quot;�&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>plik zawiera tekst UTF-16, a lista słów nie może mieć takiego kodowania (zapisz go jako UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>plik nie jest plikiem tekstowym (zawiera bajty NUL)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>plik nie jest plikiem tekstowym (zawiera %n znak sterujący)</numerusform>
            <numerusform>plik nie jest plikiem tekstowym (zawiera %n znaki sterujące)</numerusform>
            <numerusform>plik nie jest plikiem tekstowym (zawiera %n znaków sterujących)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>wiersz tematu</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>Plik listy słów nie może zawierać podziału wiersza wewnątrz wpisu: %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>Ma %n wiersz; format mieści najwyżej %1.</numerusform>
            <numerusform>Ma %n wiersze; format mieści najwyżej %1.</numerusform>
            <numerusform>Ma %n wierszy; format mieści najwyżej %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>Ten format nie dopuszcza cudzysłowu w słowie ani we wskazówce: %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>Format nie ma miejsca na dodatkowe informacje.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>Tej listy nie można zapisać w starszym formacie .WL:</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>Niczego nie zapisano. Zamiast tego zapisz ją jako listę słów .wlc.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: plik jest pusty</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>Błąd - uszkodzony plik listy słów</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>Błąd odczytu listy słów</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>Karty bingo</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Szyfrogram</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>Uzupełnij luki</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Fiszki</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Pomieszane litery</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Magiczne kwadraty</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Dopasowywanie</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Test wyboru</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>Wykreślanka ze wskazówkami</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Wykreślanka z pierwszymi literami</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Wykreślanka ze słowami</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>Nowe|Nowe ćwiczenie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>Zapisz|Zapisz wyświetlane ćwiczenie</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>Kopiuj wyświetlaną stronę do schowka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>Podgląd i drukowanie</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Czcionka|Nazwa czcionki ćwiczenia - dla wskazówek</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Rozmiar czcionki|Rozmiar czcionki ćwiczenia</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Poprzednia strona|Wyświetl poprzednią stronę</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Następna strona|Wyświetl następną stronę</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>Zmień szerokość podglądu</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Cała strona</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>Cała strona|Pokaż w podglądzie jedną całą stronę</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Drukuj stronę</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Przerwij drukowanie</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>&amp;Nowe ćwiczenie</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>&amp;Zapisz ćwiczenie...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>Kopiuj &amp;obraz</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>Kopiuj &amp;tekst</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>&amp;Poprzednia strona</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>Na&amp;stępna strona</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>Zmień sze&amp;rokość podglądu</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>&amp;Cała strona</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>&amp;Drukuj stronę</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>&amp;Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>Po&amp;moc do ćwiczenia</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>Zamień tekst</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Znajdź tekst</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Szukany tekst</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>Nowy tekst</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>Do przodu (z góry na dół)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>Do przodu (od lewej do prawej)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>Do tyłu (z dołu do góry)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>Do tyłu (od prawej do lewej)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>Wszystkie komórki</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>Tylko bieżący wiersz</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>Tylko bieżąca kolumna</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>Uwzględniaj &amp;wielkość liter</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Tylko &amp;całe słowa</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>Dopasuj od &amp;pierwszego znaku</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>&amp;Ignoruj znaczniki HTML</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>Szukaj w stałych &amp;komórkach</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>Użyj &amp;symboli wieloznacznych</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>Pytaj przed &amp;zamianą</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zamień wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>Pomoc programu Lexiforge</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>Tytuł angielski</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcja</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>Marginesy w calach</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Górny</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolny</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>Zapisz wszystkie ustawienia, w tym opcje ćwiczeń</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>Pomoc do wyświetlanego ćwiczenia</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>Wiele wersji</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>Wydrukuj kilka nowo utworzonych wersji ćwiczenia</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>Karty na stronę</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>Jedna karta</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>Dwie karty</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>Dodaj wolne pole</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Strony:</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Dla ucznia</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Dla nauczyciela</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>Obie kopie</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>Zmieść na 1 stronie</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>Pełne odstępy w nagłówku</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>Usuń instrukcje</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>Pełne odstępy w treści</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>Ze wskazówkami</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Maks. słów</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>Odstęp między kolumnami</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>Litery pomocnicze</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>Dodatkowe wskazówki</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>Kolumny wskazówek</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opcje wydruku</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>Słowa/wskazówki</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dwustronnie</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Usuń linie</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>Usuń dodatkowe informacje</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>Rzędy fiszek</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>Wersje:</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>Słowa wspak</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>Rozmiar czcionki diagramu</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>Liczba kolumn</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>Liczba wierszy</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>Ukryte hasło</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>Hasło, które zostanie ukryte w diagramie przy następnym tworzeniu</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drukarka:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;Rozmiar papieru:</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>Marginesy ustawia się na stronie ćwiczeń, w sekcji &quot;Marginesy w calach&quot;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>Styl wydruku</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Duża czcionka</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Dla osób z dysleksją</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>Sposób drukowania, eksportowania i wyświetlania w podglądzie stron ćwiczeń</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Małe litery</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>Diagramy wykreślanek, pomieszane litery, szyfrogramy i pierwsze litery zapisane małymi literami</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Sprawdzanie pisowni</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>Brak w słowniku:</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Zmień na:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Ignoruj &amp;wszystkie</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>Zmień w&amp;szystkie</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Sugestie:</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>&amp;Nowa lista słów</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Scal...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>Drukuj &amp;listę słów</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Edytuj listę słów</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Sprawdź pisownię</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>&amp;Przekształć słowa i wskazówki...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>Ć&amp;wiczenie</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>&amp;Teksty instrukcji</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>&amp;Zapisz wszystkie ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>Pokaż porady</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>Sprawdź aktualną wersję</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Informacje o zamawianiu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmieniona</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>Lista słów ma niezapisane zmiany</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>Wersja %1&lt;br&gt;Ćwiczenia słownictwa do pracy w klasie:&lt;br&gt;karty bingo, szyfrogramy, uzupełnianie luk, fiszki, pomieszane litery,&lt;br&gt;magiczne kwadraty, testy dopasowywania i wyboru oraz wykreślanki.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Powitanie</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Informacje o zamawianiu&lt;/h2&gt;&lt;p&gt;Lexiforge jest programem firmy ORVANE Computing. Informacje o licencjach dla szkoły lub okręgu szkolnego, licencjach na lokalizację i innych programach z serii Orvane można znaleźć na stronie internetowej projektu (Pomoc | Sprawdź aktualną wersję).&lt;/p&gt;&lt;p&gt;W każdym zamówieniu prosimy podać nazwę programu LEXIFORGE i numer wersji widoczny na stronie Powitanie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>Zamawianie</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>Drukuj ćw.</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>Przydatne porady - %1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>Czy komputer jest połączony z Internetem?</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (brak pliku)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>Nie można już znaleźć pliku %1: wybierz go, aby usunąć go z listy</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>Nagłówek ćwiczeń</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólny</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Szkolny</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>Imię i nazwisko nauczyciela</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>Tekst nagłówka</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>Wiersz 1 - lewa strona</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>Wiersz 1 - prawa strona</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>Wiersz 2 - prawa strona</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>Lokalizacja folderu list słów</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>Wybierz domyślny folder</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>Ustawienia ćwiczeń</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>Wpisywane słowa wielką literą</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>Zezwalaj na powtórzone słowa</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>Zachowane dla innych programów, które korzystają z tego samego pliku ustawień: Lexiforge nigdy nie zmienia wielkości liter wpisanych słów.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>Zachowane dla innych programów, które korzystają z tego samego pliku ustawień: Lexiforge zachowuje każde wpisane słowo, także powtórzone.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>Ignoruj brakujące wskazówki</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>Zapisuj ustawienia przy zamykaniu</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>Sprawdź ustawienia drukarki jeden raz</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>Zawsze sprawdzaj ustawienia drukarki</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>Dodawaj rodzaj ćwiczenia do nagłówka</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>Drukuj klucz odpowiedzi na czerwono</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>Pokazuj marginesy drukarki jako linie pomocnicze</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>Zapamiętaj ostatnie położenie okna</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>Pokazuj porady przy uruchamianiu programu</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>Wyświetlaj wszystkie podpowiedzi programu</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>Opóźnienie podpowiedzi (dziesiąte części sekundy)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>Jakość grafiki JPG (30-100%)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>Styl wydruku</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Język programu</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>Język programu zmieni się przy następnym uruchomieniu Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>Zapisz|Zapisz instrukcje ćwiczeń</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Sprawdzanie pisowni</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>Sprawdzanie pisowni|Sprawdź pisownię instrukcji ćwiczeń</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Znaki specjalne</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>Znaki specjalne|Wstaw znaki specjalne w miejscu kursora</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista słów</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>Nowa|Nowa lista słów - wyczyść tabelę</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>Otwórz|Otwórz istniejącą listę słów Orvane</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>Zapisz|Zapisz wyświetlaną listę słów Orvane</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>Wklej ze schowka</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>Cofnij|Cofnij zmiany w edycji</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>Ponów zmianę w edycji</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Znajdź i zamień</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Pisownia</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>Sprawdzanie pisowni|Sprawdź pisownię słów i wskazówek</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>Usuń słowo i wskazówkę|Usuń słowo i wskazówkę w bieżącym wierszu</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>Przekształć</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>Przekształć słowa i wskazówki</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Znaki specjalne</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>Scal|Scal nową listę słów z wyświetlaną listą</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>Pomoc do listy słów</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>Przejdź do ćwiczeń</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>Utwórz ćwiczenia z tej listy słów</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>Dodatkowe informacje:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>Tutaj pojawi się podgląd wydruku listy słów.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Listy słów</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>Brak dalszych wystąpień tekstu %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>Nie znaleziono tekstu</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>Zamienić to wystąpienie?</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zamień wszystko</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>Język okna programu, od następnego uruchomienia</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>Język listy: jej sprawdzanie pisowni i drukowane teksty</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>Wpisz słowo w kolumnie Słowo, a jego definicję w kolumnie Wskazówka - definicja; klawisz Tab przechodzi do następnej komórki.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>Naciśnij Przejdź do ćwiczeń, aby zamienić listę słów w karty bingo, testy i wykreślanki.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>Każde ćwiczenie ma klucz odpowiedzi dla nauczyciela: przed drukowaniem wybierz Dla nauczyciela lub Obie kopie.</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>Użyj opcji Wiele wersji, aby wydrukować naraz wiele różnych kart bingo lub wykreślanek.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>Przycisk Przekształć sortuje słowa alfabetycznie lub według długości, zmienia wielkość liter albo układa słowa w losowej kolejności.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>Znaki specjalne wstawiają w miejscu kursora litery ze znakami diakrytycznymi, takie jak ą czy ż.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>Na stronie Instrukcje można zmienić lub przetłumaczyć każdy tekst, który drukuje ćwiczenie.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>Zapisz listę słów z rozszerzeniem .htm, aby otrzymać stronę internetową z tą listą.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>Polecenie Importuj wczytuje dowolny plik tekstowy, w którym każdy wiersz zawiera słowo, przecinek i wskazówkę.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>Polecenie Scal dodaje słowa z innej listy, których jeszcze nie ma na bieżącej liście.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Czy wiesz, że...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>&amp;Pokazuj to okno przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Następna porada</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>Edytuj komórkę</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>Drukowanie listy słów</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Drukuj stronę</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Przerwij drukowanie</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>Szerokość podglądu</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Poprzednia strona|Wyświetl poprzednią stronę</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Następna strona|Wyświetl następną stronę</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Czcionka|Nazwa czcionki ćwiczenia - dla wskazówek</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Rozmiar czcionki|Rozmiar czcionki ćwiczenia</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Edytuj listę słów</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
</TS>
