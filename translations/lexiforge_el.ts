<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>student copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary used by the spelling check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
