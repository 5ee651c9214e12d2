<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
