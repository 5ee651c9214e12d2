<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>%n Words Used</numerusform>
            <numerusform>%n Words Used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>%1 needs at least %n words; the word list has %2.</numerusform>
            <numerusform>%1 needs at least %n words; the word list has %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>This activity needs at least %n words; the word list has %1.</numerusform>
            <numerusform>This activity needs at least %n words; the word list has %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>longer than %n columns</numerusform>
            <numerusform>longer than %n columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>longer than %n rows</numerusform>
            <numerusform>longer than %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>more than %n words</numerusform>
            <numerusform>more than %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>%1 of %n words placed — not placed: %2</numerusform>
            <numerusform>%1 of %n words placed — not placed: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n Words</numerusform>
            <numerusform>%n Words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n clue</numerusform>
            <numerusform>%n clues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>%1 of %n words placed. Not placed:</numerusform>
            <numerusform>%1 of %n words placed. Not placed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row, last changed %1.

Restore it, or discard it?</numerusform>
            <numerusform>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n rows, last changed %1.

Restore it, or discard it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row, last changed %1.

Restore it, or discard it?</numerusform>
            <numerusform>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n rows, last changed %1.

Restore it, or discard it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>%n of the files to be saved already exist (%1).

Replace them?</numerusform>
            <numerusform>%n of the files to be saved already exist (%1).

Replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>%n page of bingo cards will print (%1).</numerusform>
            <numerusform>%n pages of bingo cards will print (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>%n form will print (%1).</numerusform>
            <numerusform>%n forms will print (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>Will write %n files:</numerusform>
            <numerusform>Will write %n files:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... and %n more</numerusform>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>Saved %n files: %1</numerusform>
            <numerusform>Saved %n files: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n Characters</numerusform>
            <numerusform>%n Characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n clues are too long, among them:</numerusform>
            <numerusform>%n clues are too long, among them:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n clues are too long:</numerusform>
            <numerusform>%n clues are too long:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n words are too long, among them:</numerusform>
            <numerusform>%n words are too long, among them:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n words are too long:</numerusform>
            <numerusform>%n words are too long:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>Row %1 (%n Characters): %2</numerusform>
            <numerusform>Row %1 (%n Characters): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>%n Word Available</numerusform>
            <numerusform>%n Words Available</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</numerusform>
            <numerusform>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>the file is not text (it holds %n control characters)</numerusform>
            <numerusform>the file is not text (it holds %n control characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>It has %n rows; the format holds at most %1.</numerusform>
            <numerusform>It has %n rows; the format holds at most %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
