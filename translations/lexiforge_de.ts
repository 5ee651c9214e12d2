<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>Übung wählen</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>Bingokarten</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Geheimschrift</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Lernkarten</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Buchstabensalat</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Magische Quadrate</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Zuordnungsübung</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Multiple-Choice-Test</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>Wortsuchrätsel mit Hinweisen</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Wortsuchrätsel mit Anfangsbuchstaben</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>Wortsuchrätsel</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>Kriss-Kross-Rätsel mit Hinweisen</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>Kriss-Kross-Rätsel mit Anfangsbuchstaben</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>Kriss-Kross-Rätsel - Wörter</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku-Rätsel</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>&amp;Bingokarten</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Bingokarten</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - Bingokarten - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>&amp;Geheimschrift</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>Geheimschrift</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - Geheimschrift - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>&amp;Lückentext</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Lück</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - Lückentext - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>Lern&amp;karten</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>Lern</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - Lernkarten - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>Buchstaben&amp;salat</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - Buchstabensalat - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>&amp;Magische Quadrate</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - Magisches Quadrat - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>&amp;Zuordnungsübung</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Zuor</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - Zuordnungsübung - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>M&amp;ultiple-Choice-Test</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>Multiple-Choice-Test</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - Multiple-Choice-Test - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>Wortsuchrätsel / &amp;Hinweise</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>WSH</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>Wortsuchrätsel mit Hinweisen</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - Wortsuchrätsel mit Hinweisen - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>Wortsuchrätsel / &amp;Anfangsbuchstaben</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>WSA</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>Wortsuchrätsel - Anfangsbuchstaben</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - Wortsuchrätsel mit Anfangsbuchstaben - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>Wortsuchrätsel / &amp;Wörter</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Wortsuchrätsel mit Wörtern</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - Wortsuchrätsel - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>%n Wort verwendet</numerusform>
            <numerusform>%n Wörter verwendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>Fehler - Keine Buchstaben zum Verschlüsseln
Die Geheimschrift verschlüsselt die Buchstaben der Wörter; diese Wörter enthalten keine.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>Fehler - Keine Wörter in der Wortliste</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>Fehler - Nicht genug Wörter</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>Fehler - Alle Wörter brauchen einen Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>%1 braucht mindestens %n Wort; die Wortliste hat %2.</numerusform>
            <numerusform>%1 braucht mindestens %n Wörter; die Wortliste hat %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>Diese Übung braucht mindestens %n Wort; die Wortliste hat %1.</numerusform>
            <numerusform>Diese Übung braucht mindestens %n Wörter; die Wortliste hat %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>keine Buchstaben</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>ein Buchstabe, der für ein Gitterfeld zu lang ist</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>ein einzelner Buchstabe</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>kein Platz mehr</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>länger als %n Spalte</numerusform>
            <numerusform>länger als %n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>länger als %n Zeile</numerusform>
            <numerusform>länger als %n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>mehr als %n Wort</numerusform>
            <numerusform>mehr als %n Wörter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>%1 von %n Wort platziert — nicht platziert: %2</numerusform>
            <numerusform>%1 von %n Wörtern platziert — nicht platziert: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>Die Seite konnte nicht vollständig gezeichnet werden:</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>Eine Position liegt außerhalb des zeichenbaren Bereichs.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>Die Seite konnte nicht gezeichnet werden: Die Zeichenfläche hat keinen brauchbaren Maßstab.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Es ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>Der Drucker meldet keine brauchbare Auflösung oder Papiergröße.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>Der Drucker meldet Seitenränder außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>Die Wortliste konnte nicht gezeichnet werden: Die Zeichenfläche hat keinen brauchbaren Maßstab.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>Bitte geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>Die Seiten konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>Bingokarten können nicht als Textdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>Lernkarten können nicht als Textdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>Bingokarten können nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>Lernkarten können nicht in die Zwischenablage kopiert werden.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>Es wurde keine Seite gespeichert:</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>Das Bild konnte nicht kodiert werden (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>Das Seitenbild hat keine Größe.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>Auf das Seitenbild konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>Die PDF-Auflösung muss positiv sein.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Das PDF-Dokument konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>Das PDF-Dokument ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>Eine neue PDF-Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Das PDF-Dokument konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>Das PDF-Dokument hat keine Seiten; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>Der Druckauftrag wurde bereits gestartet.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>Der Drucker %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>Es ist kein Drucker ausgewählt.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>Der Druckauftrag konnte auf %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>Der Druckauftrag läuft nicht.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>Der Druckauftrag konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>Der Drucker hat einen Fehler gemeldet; die Seiten wurden möglicherweise nicht gedruckt.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>Es ist kein Drucker installiert.

Installieren Sie einen Drucker, um zu drucken, oder speichern Sie die Übung mit „Speichern“ als PDF-Datei und drucken Sie diese.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>Es ist kein Drucker installiert.

Installieren Sie einen Drucker, um die Wortliste zu drucken.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>Eine Zuordnungsfrage braucht insgesamt mindestens %1 Wörter und %2 Hinweise (zusätzliche Hinweise zählen mit); diese hat %3 und %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>Eine Multiple-Choice-Frage braucht mindestens %1 Antwortmöglichkeiten.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1 kann nicht als GIFT-Quiz gespeichert werden: Nur Zuordnungsübungen, Multiple-Choice-Tests, Lückentexte, Buchstabensalate, Geheimschriften und Lernkarten werden zu Quizfragen.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1 kann nicht als Moodle-XML-Quiz gespeichert werden: Nur Zuordnungsübungen, Multiple-Choice-Tests, Lückentexte, Buchstabensalate, Geheimschriften und Lernkarten werden zu Quizfragen.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>Diese Übung</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>%1 („%2“, „%3“) enthält „-&gt;“, was GIFT als Pfeil zwischen einem Wort und seinem Hinweis liest; dadurch würde sich das Quiz ändern. Speichern Sie das Quiz stattdessen als Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>GIFT hat keinen Platz für zusätzliche Hinweise, daher braucht eine Zuordnungsfrage dort mindestens %1 Wörter; diese hat %2. Speichern Sie das Quiz stattdessen als Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>Frage %1 (Antwort „%2“) enthält „-&gt;“, was GIFT als Pfeil einer Zuordnungsfrage liest; dadurch würde sich das Quiz ändern. Speichern Sie das Quiz stattdessen als Moodle XML (.xml).</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>Übung als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>Es gibt keine Übung zum Drucken.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>Es gibt keine Übung zum Speichern.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>Für die Kopie der ungespeicherten Arbeit gibt es keinen Speicherort.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>Keine Wortliste im Speicher</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Wortliste speichern</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 von %2 gewünscht</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>%1 von %n Wort platziert. Nicht platziert:</numerusform>
            <numerusform>%1 von %n Wörtern platziert. Nicht platziert:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge wurde beim letzten Mal nicht ordnungsgemäß beendet. Ungespeicherte Arbeit an einer Wortliste ohne Namen wurde aufbewahrt: %n Zeile, zuletzt geändert %1.

Möchten Sie sie wiederherstellen oder verwerfen?</numerusform>
            <numerusform>Lexiforge wurde beim letzten Mal nicht ordnungsgemäß beendet. Ungespeicherte Arbeit an einer Wortliste ohne Namen wurde aufbewahrt: %n Zeilen, zuletzt geändert %1.

Möchten Sie sie wiederherstellen oder verwerfen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge wurde beim letzten Mal nicht ordnungsgemäß beendet. Ungespeicherte Arbeit an der Wortliste „%2“ wurde aufbewahrt: %n Zeile, zuletzt geändert %1.

Möchten Sie sie wiederherstellen oder verwerfen?</numerusform>
            <numerusform>Lexiforge wurde beim letzten Mal nicht ordnungsgemäß beendet. Ungespeicherte Arbeit an der Wortliste „%2“ wurde aufbewahrt: %n Zeilen, zuletzt geändert %1.

Möchten Sie sie wiederherstellen oder verwerfen?</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>Eine Sicherungskopie der ungespeicherten Wortliste konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>Wortlistendateien</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Kommagetrennte Werte</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>Sudoku-Dateien</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>BMP-Dateien</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>Übung als BMP-Datei speichern</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>JPG-Dateien</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>Übung als JPG-Datei speichern</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>Übung als Textdatei speichern</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>Moodle-XML-Quiz</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>Übung als Moodle-XML-Quizdatei speichern</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>GIFT-Quiz</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>Übung als GIFT-Quizdatei speichern</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>Webseite (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>Übung als Webseite speichern</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>Übung speichern</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>HTML-Wortliste</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>Übung als %1-Datei speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>„%1“ ist auch in einem anderen Lexiforge-Fenster geöffnet.

Das Fenster, das zuletzt speichert, ersetzt, was das andere gespeichert hat; Speichern fragt nach, bevor es anderswo gemachte Änderungen ersetzt.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>Schüler- und Lehrerexemplare</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>Lehrerexemplare</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>Schülerexemplare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>„%1“ ist bereits vorhanden.

Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>%n der zu speichernden Dateien ist bereits vorhanden (%1).

Möchten Sie sie ersetzen?</numerusform>
            <numerusform>%n der zu speichernden Dateien sind bereits vorhanden (%1).

Möchten Sie sie ersetzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>%n Seite Bingokarten wird gedruckt (%1).</numerusform>
            <numerusform>%n Seiten Bingokarten werden gedruckt (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>%n Version wird gedruckt (%1).</numerusform>
            <numerusform>%n Versionen werden gedruckt (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>Mehrere Versionen drucken - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>Drucken - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>Hier können keine Seiten gespeichert werden.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>Das Papierformat des Druckers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>Wird geschrieben:</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>%n Datei wird geschrieben:</numerusform>
            <numerusform>%n Dateien werden geschrieben:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (ersetzt die dort vorhandene Datei)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>%n Datei gespeichert: %1</numerusform>
            <numerusform>%n Dateien gespeichert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - Optionen</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - Anweisungen</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1 von ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>Schriftgröße der Hinweise:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>Die Wortliste „%1“ ist nicht mehr auffindbar.
Möchten Sie sie aus den zuletzt geöffneten Dateien entfernen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>„%1“ wurde seit dem Öffnen hier von einem anderen Programm geändert.

Möchten Sie die Datei durch die hier angezeigte Wortliste ersetzen?</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>Drucken - Wortliste</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>Die Wortliste konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>Die Liste der zuletzt verwendeten Dateien kann nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden:</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Der Dokumente-Ordner ist nicht bekannt, daher kann sein Ordner „%1“ nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Der Konfigurationsordner ist nicht bekannt, daher kann sein Ordner „%1“ nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden, daher werden die Standardeinstellungen verwendet:</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden, daher werden die Standardeinstellungen verwendet:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>Die Einstellungen können nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>Rechtschreibprüfung abgeschlossen.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>Die Rechtschreibprüfung braucht ein Wörterbuch, und es ist keines installiert.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>Die Rechtschreibprüfung ist nicht verfügbar: Es wurde kein Wörterbuch für %1 gefunden.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>Die Rechtschreibprüfung ist nicht verfügbar: Es wurde kein Wörterbuch für %1 in %2 gefunden.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>Das Benutzerwörterbuch konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>Es gibt kein Wort, das zum Wörterbuch hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>Es kann nur ein einzelnes Wort zum Wörterbuch hinzugefügt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>„%1“ enthält Buchstaben, die das Wörterbuch nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>Es gibt kein Benutzerwörterbuch, zu dem das Wort hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>Das Wort konnte nicht zum Benutzerwörterbuch hinzugefügt werden:</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>Ausgewähltes Wort und Hinweis aus der Liste löschen?</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>Es können höchstens 200 Wörter zufällig angeordnet werden.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>Keine Tabellenposition zum Einfügen des Zeichens ausgewählt.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>Wortliste umformen</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>Hinweise - in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>Hinweise - in Großbuchstaben</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>Wörter - in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>Wörter - in Großbuchstaben</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>Wörter nach Länge sortieren</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>Wörter alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>Wörter zufällig anordnen</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>Klicken Sie auf das einzufügende Zeichen</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>Keine Wörter. Die Wortliste kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>Unbekannte Dateiendung.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Wortliste importieren</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>Ein Hinweis darf höchstens 120 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>Ein Wort darf höchstens 30 Zeichen lang sein</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n Hinweis ist zu lang, darunter:</numerusform>
            <numerusform>%n Hinweise sind zu lang, darunter:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n Hinweis ist zu lang:</numerusform>
            <numerusform>%n Hinweise sind zu lang:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n Wort ist zu lang, darunter:</numerusform>
            <numerusform>%n Wörter sind zu lang, darunter:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n Wort ist zu lang:</numerusform>
            <numerusform>%n Wörter sind zu lang:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>Zeile %1 (%n Zeichen): %2</numerusform>
            <numerusform>Zeile %1 (%n Zeichen): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>%n Wort verfügbar</numerusform>
            <numerusform>%n Wörter verfügbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>Hinweis - Definition</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>Änderungen an der Wortliste speichern, bevor es weitergeht?</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>Es wurde noch keine Wortliste geöffnet.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>Die Wortliste wurde noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>Die Liste enthält Steuerzeichen, die eine Wortlistendatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiterer</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>Das Zeichen „%1“ (%2) passt nicht (%3): Das Format kann nur westeuropäische Buchstaben aufnehmen (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>1 Zeichen, das kein gültiges UTF-8 war, wurde durch „�“ ersetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n Zeichen, das kein gültiges UTF-8 war, wurde durch „�“ ersetzt.</numerusform>
            <numerusform>%n Zeichen, die kein gültiges UTF-8 waren, wurden durch „�“ ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>Die Datei ist UTF-16-Text, was eine Wortliste nicht sein kann (speichern Sie sie als UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>Die Datei ist kein Text (sie enthält NUL-Bytes)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>Die Datei ist kein Text (sie enthält %n Steuerzeichen)</numerusform>
            <numerusform>Die Datei ist kein Text (sie enthält %n Steuerzeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>Themenzeile</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>Eine Wortlistendatei kann keinen Zeilenumbruch innerhalb eines Eintrags enthalten: %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>Die Liste hat %n Zeile; das Format erlaubt höchstens %1.</numerusform>
            <numerusform>Die Liste hat %n Zeilen; das Format erlaubt höchstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>Doppelte Anführungszeichen in einem Wort oder Hinweis sind nicht möglich: %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>Das Format hat keinen Platz für die Zusatzinfo.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>Diese Liste kann nicht im älteren .WL-Format gespeichert werden:</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>Es wurde nichts gespeichert. Speichern Sie sie stattdessen als .wlc-Wortliste.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: Die Datei ist leer</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>Fehler - Beschädigte Wortlistendatei</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>Fehler beim Lesen der Wortliste</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>Bingokarten</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Geheimschrift</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Lernkarten</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Buchstabensalat</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Magische Quadrate</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Zuordnungsübung</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Multiple-Choice-Test</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>Wortsuchrätsel mit Hinweisen</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Wortsuchrätsel mit Anfangsbuchstaben</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Wortsuchrätsel mit Wörtern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>Neu|Neue Übung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>Speichern|Angezeigte Übung speichern</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Als Bild</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>Angezeigte Seite in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Als Text</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>Vorschau und Druck</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Schriftart|Schriftart der Übung - für die Hinweise</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Schriftgröße|Schriftgröße der Übung</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Vorherige Seite|Vorherige Seite anzeigen</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Nächste Seite|Nächste Seite anzeigen</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>Vorschaubreite ändern</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>Ganze Seite|Eine ganze Seite in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Seite drucken</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Druck abbrechen</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>&amp;Neue Übung</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>Übung &amp;speichern...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>&amp;Bild kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>&amp;Text kopieren</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>Nä&amp;chste Seite</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>Vorschaubreite än&amp;dern</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>Seite dr&amp;ucken</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>Druck&amp;einrichtung</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>&amp;Hilfe zur Übung</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>Vorwärts (von oben nach unten)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>Vorwärts (von links nach rechts)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>Rückwärts (von unten nach oben)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>Rückwärts (von rechts nach links)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>Alle Zellen</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>Nur aktuelle Zeile</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>Nur aktuelle Spalte</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>Treffer ab &amp;erstem Zeichen</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>HTML-Tags &amp;ignorieren</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>Auch in &amp;festen Zellen suchen</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>&amp;Platzhalter verwenden</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>Vor dem Ersetzen &amp;nachfragen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>Lexiforge-Hilfe</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>Englischer Titel</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anweisung</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>Ränder in Zoll</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>Alle Einstellungen speichern, auch die Übungsoptionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>Hilfe zur angezeigten Übung</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>Mehrere Versionen</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>Mehrere neu erstellte Versionen der Übung drucken</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>Karten pro Seite</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>Eine Karte</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>Zwei Karten</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>Mit freiem Feld</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schülerexemplar</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrerexemplar</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>Beide Exemplare</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>Auf 1 Seite verkleinern</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>Voller Abstand im Kopf</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>Ohne Anweisungen</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>Voller Abstand im Textteil</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>Mit Hinweisen</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Max. Wörter</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>Spaltenabstand</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>Hilfsbuchstaben</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>Zusätzliche Hinweise</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>Hinweisspalten</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>Wörter/Hinweise</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Beidseitig</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Ohne Linien</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>Ohne Zusatzinfo</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>Kartenreihen</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>Versionen:</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>Rückwärts geschrieben</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>Schriftgröße im Gitter</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>Spalten ges.</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>Zeilen gesamt</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>Versteckter Satz</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>Ein Satz, der beim nächsten Erstellen im Gitter versteckt wird</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>Papier&amp;format:</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>Die Ränder werden auf der Übungsseite unter „Ränder in Zoll“ eingestellt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>Druckstil</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Großdruck</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Legasthenie-freundlich</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>Wie die Übungsseiten gedruckt, exportiert und in der Vorschau gezeigt werden</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>Wortsuchgitter, Buchstabensalat, Geheimschrift und Anfangsbuchstaben in Kleinbuchstaben</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>Nicht im Wörterbuch:</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Ändern in:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Alle i&amp;gnorieren</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>Alle än&amp;dern</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Vorschläge:</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>&amp;Neue Wortliste</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Zusammenführen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>Wort&amp;liste drucken</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>Wörter &amp;&amp; Hinweise &amp;umformen...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;Übung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>&amp;Anweisungstexte</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>Alle Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>Tipps anzeigen</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>Aktuelle Version prüfen</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Bestellinformationen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Lexiforge</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>Die Wortliste hat ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>Version %1&lt;br&gt;Wortschatzübungen für den Unterricht:&lt;br&gt;Bingokarten, Geheimschrift, Lückentexte, Lernkarten, Buchstabensalat,&lt;br&gt;magische Quadrate, Zuordnungsübungen, Multiple-Choice-Tests und Wortsuchrätsel.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Bestellinformationen&lt;/h2&gt;&lt;p&gt;Lexiforge wird von ORVANE Computing entwickelt. Informationen zu Lizenzen für eine Schule oder einen Schulbezirk, zu Standortlizenzen und zu den anderen Programmen der Orvane-Reihe finden Sie auf der Webseite des Projekts (Hilfe | Aktuelle Version prüfen).&lt;/p&gt;&lt;p&gt;Bitte geben Sie bei jeder Bestellung den Programmnamen LEXIFORGE und die auf der Seite „Willkommen“ angezeigte Versionsnummer an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>Übungen drucken</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>Nützliche Tipps zu %1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>Sind Sie mit dem Internet verbunden?</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (fehlt)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>%1 ist nicht mehr auffindbar: Wählen Sie den Eintrag, um ihn zu entfernen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>Kopfzeile der Übungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>Name der Lehrkraft</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>Kopfzeilentext</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>Zeile 1 - links</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>Zeile 1 - rechts</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>Zeile 2 - rechts</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>Speicherort des Wortlistenordners</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>Standardordner wählen</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>Übungseinstellungen</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>Eingegebene Wörter großschreiben</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>Doppelte Wörter erlauben</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>Beibehalten für die anderen Programme, die die Einstellungsdatei teilen: Lexiforge ändert nie die Groß-/Kleinschreibung der Wörter, die Sie eingeben.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>Beibehalten für die anderen Programme, die die Einstellungsdatei teilen: Lexiforge behält jedes Wort, das Sie eingeben, auch wiederholte Wörter.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>Fehlende Hinweise ignorieren</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>Einstellungen beim Beenden speichern</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>Druckereinrichtung einmal prüfen</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>Druckereinrichtung immer prüfen</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>Übungsart in der Kopfzeile angeben</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>Lösungsblatt in Rot drucken</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>Druckerränder als Hilfslinien anzeigen</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>Letzte Fensterposition merken</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>Tipps beim Programmstart anzeigen</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>Alle Kurzinfos des Programms anzeigen</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>Verzögerung der Kurzinfos (Zehntelsekunden)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>JPG-Bildqualität (30-100 %)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>Druckstil</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Programmsprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>Die Programmsprache ändert sich beim nächsten Start von Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>Speichern|Übungsanweisungen speichern</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>Rechtschreibprüfung|Rechtschreibung der Übungsanweisungen prüfen</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>Sonderzeichen|Sonderzeichen an der aktuellen Cursorposition einfügen</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>Neu|Neue Wortliste, Tabelle leeren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>Öffnen|Vorhandene Orvane-Wortliste öffnen</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>Speichern|Angezeigte Orvane-Wortliste speichern</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>Rückgängig|Bearbeitungen rückgängig machen</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>Bearbeitung wiederholen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>Rechtschreibprüfung|Rechtschreibung der Wörter und Hinweise prüfen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>Wort &amp; Hinweis löschen|Wort &amp; Hinweis in der aktuellen Zeile löschen</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>Umformen</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>Wörter &amp; Hinweise umformen</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>Zusammenführen|Weitere Wortliste mit der angezeigten Wortliste zusammenführen</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>Hilfe zu Wortlisten</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>Zu den Übungen</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>Übungen aus dieser Wortliste erstellen</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>Zusatzinfo:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>Hier erscheint die Druckvorschau der Wortliste.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Wortlisten</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>Keine weiteren Vorkommen von %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>Text nicht gefunden</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>Dieses Vorkommen ersetzen?</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>Die Sprache des Programmfensters, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>Sprache der Liste: ihre Rechtschreibprüfung und ihre gedruckten Texte</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>Geben Sie ein Wort in die Spalte Wort und seine Definition in die Spalte Hinweis - Definition ein; die Tabulatortaste springt zur nächsten Zelle.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>Klicken Sie auf Zu den Übungen, um aus Ihrer Wortliste Bingokarten, Tests und Wortsuchrätsel zu machen.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>Zu jeder Übung gibt es ein Lösungsblatt für die Lehrkraft: Wählen Sie vor dem Drucken Lehrerexemplar oder Beide Exemplare.</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>Mit Mehrere Versionen drucken Sie viele verschiedene Bingokarten oder Wortsuchrätsel auf einmal.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>Die Schaltfläche Umformen sortiert Ihre Wörter alphabetisch oder nach Länge, ändert ihre Groß-/Kleinschreibung oder mischt sie.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>Sonderzeichen fügt Buchstaben mit Akzent wie é oder ñ an der Cursorposition ein.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>Auf der Seite Anweisungen können Sie jeden Text, den eine Übung druckt, umformulieren oder übersetzen.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>Speichern Sie eine Wortliste mit der Endung .htm, um eine Webseite Ihrer Liste zu erhalten.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>Importieren liest jede Textdatei, die in jeder Zeile ein Wort, ein Komma und den zugehörigen Hinweis enthält.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>Zusammenführen fügt die Wörter einer anderen Liste hinzu, die noch nicht in Ihrer Liste stehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wussten Sie schon...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>Dieses Dialogfeld beim nächsten Mal &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>Zelle bearbeiten</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>Wortliste drucken</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Seite drucken</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Druck abbrechen</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>Vorschaubreite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Vorherige Seite|Vorherige Seite anzeigen</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Nächste Seite|Nächste Seite anzeigen</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Schriftart|Schriftart der Übung - für die Hinweise</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Schriftgröße|Schriftgröße der Übung</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
