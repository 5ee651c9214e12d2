<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>בחירת פעילות</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>בינגו</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>מילים מוצפנות</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>השלמת חסר</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>כרטיסיות</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>אותיות מבולבלות</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>ריבועי קסם</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>מבחן התאמה</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>רב-ברירה</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>תפזורת עם רמזים</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>תפזורת עם אות ראשונה</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>תפזורת</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>שילוב מילים עם רמזים</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>שילוב מילים עם אות ראשונה</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>שילוב מילים - מילים</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>תשבץ</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>סודוקו</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>כרטיסי &amp;בינגו</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>בינ׳</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>כרטיסי בינגו</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - בינגו - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>מילים מו&amp;צפנות</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>קוד</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>מילים מוצפנות</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - מילים מוצפנות - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>השלמת &amp;חסר</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>חסר</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>מבחן השלמת חסר</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - השלמת חסר - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>&amp;כרטיסיות</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>כרט׳</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - כרטיסיות - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>&amp;אותיות מבולבלות</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>בלב׳</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - אותיות מבולבלות - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>ריבועי &amp;קסם</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>קסם</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - ריבוע קסם - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>מבחן &amp;התאמה</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>התא׳</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - מבחן התאמה - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>&amp;רב-ברירה</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>ר״ב</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>מבחן רב-ברירה</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - מבחן רב-ברירה - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>תפזורת / ר&amp;מזים</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>תפ״ר</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>תפזורת עם רמזים</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - תפזורת עם רמזים - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>תפזורת / אות רא&amp;שונה</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>תפ״א</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>תפזורת - אות ראשונה</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - תפזורת עם אות ראשונה - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>תפזורת / מי&amp;לים</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>תפ״מ</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>תפזורת עם מילים</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - תפזורת - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>%n מילה בשימוש</numerusform>
            <numerusform>%n מילים בשימוש</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>שגיאה - אין אותיות להצפנה
התרגיל מצפין את האותיות של המילים; במילים האלה אין אותיות.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>שגיאה - אין מילים ברשימת המילים</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>שגיאה - אין מספיק מילים</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>שגיאה - לכל מילה חייב להיות רמז</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>לפעילות %1 נדרשת לפחות %n מילה; ברשימת המילים יש %2.</numerusform>
            <numerusform>לפעילות %1 נדרשות לפחות %n מילים; ברשימת המילים יש %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>לפעילות זו נדרשת לפחות %n מילה; ברשימת המילים יש %1.</numerusform>
            <numerusform>לפעילות זו נדרשות לפחות %n מילים; ברשימת המילים יש %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>ללא אותיות</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>אות ארוכה מדי למשבצת בלוח</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>אות בודדת</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>לא נשאר מקום</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>ארוכה מ-%n עמודה</numerusform>
            <numerusform>ארוכה מ-%n עמודות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>ארוכה מ-%n שורה</numerusform>
            <numerusform>ארוכה מ-%n שורות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>יותר מ-%n מילה</numerusform>
            <numerusform>יותר מ-%n מילים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>הוצבו %1 מתוך %n מילה — לא הוצבו: %2</numerusform>
            <numerusform>הוצבו %1 מתוך %n מילים — לא הוצבו: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n מילה</numerusform>
            <numerusform>%n מילים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>לא ניתן היה לצייר את העמוד במלואו:</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>מיקום כלשהו נמצא מחוץ לטווח שאפשר לצייר בו.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>לא ניתן היה לצייר את העמוד: למשטח אין קנה מידה שמיש.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>אין מדפסת זמינה.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>המדפסת אינה מדווחת על רזולוציה או על גודל נייר שמישים.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>המדפסת מדווחת על שולי עמוד מחוץ לטווח.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>לא ניתן היה לצייר את רשימת המילים: למשטח אין קנה מידה שמיש.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>נא להזין שם קובץ.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>לא ניתן היה לכתוב את העמודים.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>לא ניתן לשמור כרטיסי בינגו כקובץ טקסט.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>לא ניתן לשמור כרטיסיות כקובץ טקסט.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>לא ניתן להעתיק כרטיסי בינגו ללוח.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>לא ניתן להעתיק כרטיסיות ללוח.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>לא נשמר אף עמוד:</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>לא ניתן היה לקודד את התמונה (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>לתמונת העמוד אין גודל.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>לא ניתן היה לצייר על תמונת העמוד.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>הרזולוציה של ה-PDF חייבת להיות חיובית.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>לא ניתן היה להתחיל את מסמך ה-PDF.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>מסמך ה-PDF אינו פתוח.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>לא ניתן היה להתחיל עמוד PDF חדש.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>לא ניתן היה לסיים את מסמך ה-PDF.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>במסמך ה-PDF אין עמודים; לא נכתב דבר.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>עבודת ההדפסה כבר התחילה.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>לא מותקנת מדפסת.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>המדפסת %1 אינה זמינה.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>לא נבחרה מדפסת.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>לא ניתן היה להתחיל את עבודת ההדפסה במדפסת %1.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>עבודת ההדפסה אינה פועלת.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>המדפסת לא הצליחה להתחיל עמוד חדש.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>לא ניתן היה לסיים את עבודת ההדפסה.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>המדפסת דיווחה על שגיאה; ייתכן שהעמודים לא הודפסו.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>לא מותקנת מדפסת.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>לא מותקנת מדפסת.

כדי להדפיס יש להתקין מדפסת, או ללחוץ על &quot;שמירה&quot; כדי לשמור את הפעילות כקובץ PDF ולהדפיס אותו.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>לא מותקנת מדפסת.

כדי להדפיס את רשימת המילים יש להתקין מדפסת.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>מאוחר יותר</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>שאלת התאמה צריכה לפחות %1 מילים ו-%2 רמזים בסך הכול (רמזים נוספים נספרים); בשאלה זו יש %3 ו-%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n מילה</numerusform>
            <numerusform>%n מילים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n רמז</numerusform>
            <numerusform>%n רמזים</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>שאלת רב-ברירה צריכה לפחות %1 אפשרויות.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>שורה %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>פריט %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>לא ניתן לשמור %1 כבוחן GIFT: רק מבחני התאמה, רב-ברירה, השלמת חסר, אותיות מבולבלות, מילים מוצפנות וכרטיסיות הופכים לשאלות בוחן.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>לא ניתן לשמור %1 כבוחן Moodle XML: רק מבחני התאמה, רב-ברירה, השלמת חסר, אותיות מבולבלות, מילים מוצפנות וכרטיסיות הופכים לשאלות בוחן.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>פעילות זו</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>ב-%1 (&quot;%2&quot;, &quot;%3&quot;) יש &quot;-&gt;&quot;, ש-GIFT מפרש כחץ שבין מילה לרמז שלה, כך שהבוחן ישתנה. במקום זאת יש לשמור אותו כ-Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>ב-GIFT אין מקום לרמזים נוספים, ולכן שאלת התאמה צריכה שם לפחות %1 מילים; בשאלה זו יש %2. במקום זאת יש לשמור אותה כ-Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>בשאלה %1 (תשובה &quot;%2&quot;) יש &quot;-&gt;&quot;, ש-GIFT מפרש כחץ של שאלת התאמה, כך שהבוחן ישתנה. במקום זאת יש לשמור אותו כ-Moodle XML (.xml).</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>שמירת הפעילות כקובץ PDF</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>אין פעילות להדפסה.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>אין פעילות לשמירה.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>אין לאן לשמור את עותק הגיבוי של העבודה שלא נשמרה.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>אין רשימת מילים בזיכרון</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>שמירת רשימת המילים</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 מתוך %2 שהתבקשו</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>הוצבו %1 מתוך %n מילה. לא הוצבו:</numerusform>
            <numerusform>הוצבו %1 מתוך %n מילים. לא הוצבו:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>התוכנה Lexiforge לא נסגרה כראוי בפעם הקודמת. נשמר גיבוי של עבודה שלא נשמרה על רשימת מילים ללא שם: %n שורה, שונתה לאחרונה ב-%1.

לשחזר אותו או למחוק אותו?</numerusform>
            <numerusform>התוכנה Lexiforge לא נסגרה כראוי בפעם הקודמת. נשמר גיבוי של עבודה שלא נשמרה על רשימת מילים ללא שם: %n שורות, שונתה לאחרונה ב-%1.

לשחזר אותו או למחוק אותו?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>התוכנה Lexiforge לא נסגרה כראוי בפעם הקודמת. נשמר גיבוי של עבודה שלא נשמרה על רשימת המילים &quot;%2&quot;: %n שורה, שונתה לאחרונה ב-%1.

לשחזר אותו או למחוק אותו?</numerusform>
            <numerusform>התוכנה Lexiforge לא נסגרה כראוי בפעם הקודמת. נשמר גיבוי של עבודה שלא נשמרה על רשימת המילים &quot;%2&quot;: %n שורות, שונתה לאחרונה ב-%1.

לשחזר אותו או למחוק אותו?</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>לא ניתן היה לכתוב עותק גיבוי של רשימת המילים שלא נשמרה:</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>קובצי רשימות מילים</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>ערכים מופרדים בפסיקים</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>קובצי סודוקו</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>קובצי PDF</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>קובצי BMP</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>שמירת הפעילות כקובץ BMP</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>קובצי JPG</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>שמירת הפעילות כקובץ JPG</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>קובצי טקסט</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>שמירת הפעילות כקובץ טקסט</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>בוחן Moodle XML</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>שמירת הפעילות כקובץ בוחן Moodle XML</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>בוחן GIFT</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>שמירת הפעילות כקובץ בוחן GIFT</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>דף אינטרנט (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>שמירת הפעילות כקובץ דף אינטרנט</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>כל הקבצים</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>שמירת הפעילות</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>רשימת מילים ב-HTML</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>קובצי טקסט</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>כל הקבצים</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>שמירת הפעילות כקובץ %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>הקובץ &quot;%1&quot; פתוח גם בחלון אחר של Lexiforge.

החלון ששומר אחרון מחליף את מה שהחלון האחר שמר; השמירה שואלת לפני שהיא מחליפה שינויים שנעשו במקום אחר.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>עותקים לתלמיד ולמורה</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>עותקים למורה</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>עותקים לתלמיד</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>הקובץ &quot;%1&quot; כבר קיים.

להחליף אותו?</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>%n מהקבצים שיישמרו כבר קיים (%1).

להחליף אותם?</numerusform>
            <numerusform>%n מהקבצים שיישמרו כבר קיימים (%1).

להחליף אותם?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>יודפס %n עמוד של כרטיסי בינגו (%1).</numerusform>
            <numerusform>יודפסו %n עמודים של כרטיסי בינגו (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n כרטיס</numerusform>
            <numerusform>%n כרטיסים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>יודפס %n טופס (%1).</numerusform>
            <numerusform>יודפסו %n טפסים (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>הדפסת טפסים מרובים - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>הדפסה - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>לא ניתן לשמור עמודים כאן.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>לא ניתן היה לקרוא את גודל העמוד של המדפסת.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>ייכתב:</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>ייכתב %n קובץ:</numerusform>
            <numerusform>ייכתבו %n קבצים:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (מחליף את הקובץ הקיים שם)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... ועוד %n</numerusform>
            <numerusform>... ועוד %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>נשמר: %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>נשמר %n קובץ: %1</numerusform>
            <numerusform>נשמרו %n קבצים: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - העדפות</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - הוראות</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1 מאת ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>גודל גופן הרמזים:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>עמוד %1 מתוך %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>לא ניתן עוד למצוא את רשימת המילים &quot;%1&quot;.
להסיר אותה מרשימת הקבצים האחרונים?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>הקובץ &quot;%1&quot; שונה על ידי תוכנה אחרת מאז שנפתח כאן.

להחליף אותו ברשימת המילים המוצגת כאן?</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>הדפסה - רשימת מילים</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>לא ניתן היה להדפיס את רשימת המילים.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>לא ניתן לשמור את רשימת הקבצים האחרונים:</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>לא ניתן ליצור את התיקייה &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>תיקיית המסמכים אינה ידועה, ולכן לא ניתן ליצור בה את התיקייה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>תיקיית התצורה אינה ידועה, ולכן לא ניתן ליצור בה את התיקייה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>לא ניתן לקרוא את קובץ ההגדרות, ולכן נעשה שימוש בהגדרות ברירת המחדל:</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>לא ניתן לקרוא את קובץ ההגדרות &quot;%1&quot;, ולכן נעשה שימוש בהגדרות ברירת המחדל:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>לא ניתן לשמור את ההגדרות:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>בדיקת האיות הסתיימה.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>בדיקת איות דורשת מילון, ואף מילון אינו מותקן.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>בדיקת האיות אינה זמינה: לא נמצא מילון עבור %1.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>בדיקת האיות אינה זמינה: לא נמצא מילון עבור %1 ב-%2.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>לא ניתן היה לקרוא את מילון המשתמש:</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>אין מילה להוספה למילון.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>ניתן להוסיף למילון מילה אחת בלבד.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>במילה &quot;%1&quot; יש אותיות שהמילון אינו יכול להכיל.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>אין מילון משתמש שאליו אפשר להוסיף את המילה.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>לא ניתן היה להוסיף את המילה למילון המשתמש:</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>למחוק מהרשימה את המילה והרמז שנבחרו?</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>אפשר לסדר בסדר אקראי 200 מילים לכל היותר.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>לא נבחר מיקום בטבלה להוספת התו.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>עיבוד רשימת המילים</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>ללא שינוי</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>רמזים - לאותיות קטנות</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>רמזים - לאותיות רישיות</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>מילים - לאותיות קטנות</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>מילים - לאותיות רישיות</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>מיון המילים לפי אורך</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>מיון המילים לפי סדר האלף-בית</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>סידור המילים בסדר אקראי</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>יש ללחוץ על תו כדי להוסיף אותו</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>אין מילים. לא ניתן לשמור את רשימת המילים</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>סיומת סוג הקובץ אינה מוכרת.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>פתיחת רשימת מילים</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>ייבוא רשימת מילים</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>האורך המרבי של רמז הוא 120 תווים</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>האורך המרבי של מילה הוא 30 תווים</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n תו</numerusform>
            <numerusform>%n תווים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n רמז ארוך מדי, ביניהם:</numerusform>
            <numerusform>%n רמזים ארוכים מדי, ביניהם:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n רמז ארוך מדי:</numerusform>
            <numerusform>%n רמזים ארוכים מדי:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n מילה ארוכה מדי, ביניהן:</numerusform>
            <numerusform>%n מילים ארוכות מדי, ביניהן:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n מילה ארוכה מדי:</numerusform>
            <numerusform>%n מילים ארוכות מדי:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>שורה %1 (%n תו): %2</numerusform>
            <numerusform>שורה %1 (%n תווים): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>%n מילה זמינה</numerusform>
            <numerusform>%n מילים זמינות</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>מס׳</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>מילה</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>רמז - הגדרה</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>לשמור את השינויים ברשימת המילים לפני שממשיכים?</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>רשימת המילים עדיין לא נפתחה.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>רשימת המילים עדיין לא נשמרה.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>הרשימה מכילה תווי בקרה שקובץ רשימת מילים אינו יכול להכיל.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>שורה %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ו-%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ועוד %n</numerusform>
            <numerusform>%1 ועוד %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>התו &quot;%1&quot; (%2) אינו מתאים (%3): הפורמט תומך רק באותיות של מערב אירופה (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>הנושא</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>תו אחד שלא היה UTF-8 תקין הוחלף ב-&quot;�&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n תו שלא היה UTF-8 תקין הוחלף ב-&quot;�&quot;.</numerusform>
            <numerusform>%n תווים שלא היו UTF-8 תקין הוחלפו ב-&quot;�&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>הקובץ הוא טקסט UTF-16, ורשימת מילים אינה יכולה להיות כזו (יש לשמור אותו כ-UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>הקובץ אינו טקסט (הוא מכיל בתים מסוג NUL)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>הקובץ אינו טקסט (הוא מכיל %n תו בקרה)</numerusform>
            <numerusform>הקובץ אינו טקסט (הוא מכיל %n תווי בקרה)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>שורת הנושא</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>קובץ רשימת מילים אינו יכול להכיל מעבר שורה בתוך רשומה: %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>יש בה %n שורה; הפורמט מכיל %1 שורות לכל היותר.</numerusform>
            <numerusform>יש בה %n שורות; הפורמט מכיל %1 שורות לכל היותר.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>מירכאות כפולות במילה או ברמז אינן מתאימות: %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>בפורמט אין מקום למידע הנוסף.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>לא ניתן לשמור רשימה זו בפורמט הישן .WL:</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>לא נשמר דבר. במקום זאת יש לשמור אותה כרשימת מילים .wlc.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: הקובץ ריק</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>שגיאה - קובץ רשימת מילים פגום</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>שגיאה בקריאת רשימת המילים</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>בינגו</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>מילים מוצפנות</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>השלמת חסר</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>כרטיסיות</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>אותיות מבולבלות</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>ריבועי קסם</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>מבחן התאמה</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>רב-ברירה</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>תפזורת עם רמזים</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>תפזורת עם אות ראשונה</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>תפזורת עם מילים</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>חדש|פעילות חדשה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>שמירה|שמירת הפעילות המוצגת</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>העתקת העמוד המוצג ללוח</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>העתקת תמונה</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>העתקת טקסט</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>פעילויות</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>תצוגה מקדימה והדפסה</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>גופן|שם הגופן של הפעילות - לרמזים</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>מודגש</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>גודל גופן|גודל הגופן של הפעילות</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>העמוד הקודם</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>העמוד הקודם|הצגת העמוד הקודם</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>העמוד הבא</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>העמוד הבא|הצגת העמוד הבא</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>שינוי רוחב התצוגה המקדימה</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>עמוד שלם</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>עמוד שלם|הצגת עמוד שלם אחד בתצוגה המקדימה</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>הדפסת עמוד</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>ביטול ההדפסה</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>הגדרות הדפסה</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>&amp;פעילות חדשה</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>שמ&amp;ירת הפעילות...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>העתקת תמו&amp;נה</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>העתקת &amp;טקסט</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>העמוד הקו&amp;דם</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>העמ&amp;וד הבא</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>שינוי רוחב התצו&amp;גה המקדימה</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>&amp;עמוד שלם</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>הדפ&amp;סת עמוד</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>הגדרו&amp;ת הדפסה</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>ע&amp;זרה לפעילות</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>החלפת טקסט</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>חיפוש טקסט</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>הטקסט לחיפוש</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>הטקסט החלופי</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>כיוון</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>קדימה (מלמעלה למטה)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>קדימה (משמאל לימין)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>אחורה (מלמטה למעלה)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>אחורה (מימין לשמאל)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>טווח</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>כל התאים</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>השורה הנוכחית בלבד</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>העמודה הנוכחית בלבד</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>הבחנה בין אותיות &amp;רישיות לקטנות</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>מילים &amp;שלמות בלבד</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>התאמה מה&amp;תו הראשון</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>&amp;התעלמות מתגי HTML</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>&amp;חיפוש בתאים קבועים</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>התאמה עם תווים &amp;כלליים</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>&amp;אישור לפני החלפה</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>החלפת הכול</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>העזרה של Lexiforge</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>מס׳</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>כותרת באנגלית</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>הוראה</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>שוליים באינצ׳ים</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>שמאל</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימין</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>שמירת ההגדרות</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>שמירת כל ההגדרות, כולל האפשרויות של הפעילויות</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>עזרה על הפעילות המוצגת</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>טפסים מרובים</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>הדפסת כמה טפסים חדשים של הפעילות</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>כרטיסים בעמוד</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>כרטיס אחד</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>שני כרטיסים</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>הוספת משבצת חופשית</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>עמודים:</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>עובי הקווים</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>תלמיד</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>מורה</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>שני העותקים</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>כיווץ לעמוד אחד</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>ריווח מלא בכותרת</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>הסרת ההוראות</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>ריווח מלא בגוף</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>שימוש עם רמזים</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>מספר מילים מרבי</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>רוחב המרווח</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>אותיות עזר</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>רמזים נוספים</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>עמודות רמזים</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>אפשרויות הדפסה</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>מילים/רמזים</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>מילים</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>רמזים</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>דו-צדדי</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>הסרת הקווים</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>הסרת המידע הנוסף</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>שורות כרטיסיות</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>טפסים:</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>כתיב הפוך</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>גודל הגופן בלוח</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>סה״כ עמודות</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>סה״כ שורות</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>משפט מוסתר</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>משפט שיוסתר בלוח ביצירה הבאה</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>הגדרות הדפסה</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;מדפסת:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;גודל נייר:</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>השוליים נקבעים בעמוד הפעילויות, תחת &quot;שוליים באינצ׳ים&quot;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>סגנון הדפסה</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>רגיל</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>אותיות גדולות</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>מותאם לדיסלקציה</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>האופן שבו עמודי הפעילות מודפסים, מיוצאים ומוצגים בתצוגה מקדימה</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>אותיות קטנות</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>לוחות תפזורת, אותיות מבולבלות, מילים מוצפנות ואותיות ראשונות באותיות קטנות</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>בדיקת איות</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>לא במילון:</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>שינוי ל:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;התעלמות</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>התעלמות מה&amp;כול</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;שינוי</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>שינוי הכו&amp;ל</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>הו&amp;ספה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>הצעות:</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>רשימת מילים &amp;חדשה</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;פתיחה...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;ייבוא</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;מיזוג...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>שמירה &amp;בשם...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>הדפסת &amp;רשימת המילים</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>הגדרות מדפסת</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>עריכת רשימת המילים</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתקה</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזירה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;בדיקת איות</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>&amp;עיבוד מילים &amp;&amp; רמזים...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;פעילות</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;הגדרות</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;העדפות</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>&amp;טקסט ההוראות</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>&amp;שמירת כל ההגדרות</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>הצגת עצות</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>בדיקת הגרסה העדכנית</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>מידע להזמנה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>שונה</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>ברשימת המילים יש שינויים שלא נשמרו</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>גרסה %1&lt;br&gt;פעילויות אוצר מילים לכיתה:&lt;br&gt;כרטיסי בינגו, מילים מוצפנות, השלמת חסר, כרטיסיות, אותיות מבולבלות,&lt;br&gt;ריבועי קסם, מבחני התאמה ורב-ברירה ותפזורות.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ברוכים הבאים</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;מידע להזמנה&lt;/h2&gt;&lt;p&gt;את Lexiforge מייצרת ORVANE Computing. לרישיונות לבית ספר או למחוז, לרישיונות אתר ולשאר התוכנות בסדרת Orvane, ראו את דף האינטרנט של הפרויקט (עזרה | בדיקת הגרסה העדכנית).&lt;/p&gt;&lt;p&gt;נא לציין בכל הזמנה את שם התוכנה LEXIFORGE ואת מספר הגרסה שמוצג בעמוד &quot;ברוכים הבאים&quot;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>מידע להזמנה</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>הדפסת פעילות</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>עצות שימושיות ל-%1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>האם יש חיבור לאינטרנט?</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (לא נמצא)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>%1 כבר לא נמצא: יש לבחור בו כדי להסיר אותו</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>העדפות</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>שמירת ההגדרות</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>כותרת הפעילות</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>School</source>
        <translation>בית ספר</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>שם המורה</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>טקסט הכותרת</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>שורה 1 - צד שמאל</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>שורה 1 - צד ימין</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>שורה 2 - צד ימין</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>מיקום תיקיית רשימות המילים</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>בחירת תיקיית ברירת המחדל</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>הגדרות הפעילויות</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>הפיכת המילים המוקלדות לאותיות רישיות</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>התרת מילים כפולות</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>נשמר עבור התוכנות האחרות שמשתפות את קובץ ההגדרות: Lexiforge אף פעם לא משנה את הרישיות של המילים שמקלידים.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>נשמר עבור התוכנות האחרות שמשתפות את קובץ ההגדרות: Lexiforge שומרת כל מילה שמקלידים, גם מילים שחוזרות על עצמן.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>התעלמות מרמזים חסרים</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>שמירת ההגדרות ביציאה</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>בדיקת הגדרות המדפסת פעם אחת</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>בדיקת הגדרות המדפסת תמיד</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>הוספת סוג הפעילות לכותרת</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>הדפסת מפתח התשובות למורה באדום</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>הצגת שולי המדפסת כקווים מנחים</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>זכירת המיקום האחרון על המסך</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>הצגת עצות בהפעלת התוכנה</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>הצגת כל חלוניות העזר הקופצות של התוכנה</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>השהיית חלונית העזר (עשיריות שנייה)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>איכות תמונת JPG (30-100%)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>סגנון הדפסה</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>שפת התוכנה</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>שפת המערכת</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>שפת התוכנה תשתנה בהפעלה הבאה של Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>הוראות</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>שמירה|שמירת ההוראות של הפעילויות</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>בדיקת איות</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>בדיקת איות|בדיקת האיות של הוראות הפעילויות</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>תווים מיוחדים</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>תווים מיוחדים|הוספת תווים מיוחדים במיקום הנוכחי של הסמן</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>רשימת מילים</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>חדש|רשימת מילים חדשה - ניקוי הטבלה</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>פתיחה|פתיחת רשימת מילים קיימת של Orvane</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>שמירה|שמירת רשימת המילים המוצגת של Orvane</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>הגדרות הדפסה</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>הדבקה מהלוח</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>ביטול פעולה|ביטול שינויי העריכה</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>ביצוע חוזר של שינוי העריכה</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>חיפוש והחלפה</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>איות</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>בדיקת איות|בדיקת האיות של המילים והרמזים</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>מחיקת מילה &amp; רמז|מחיקת המילה &amp; הרמז בשורה הנוכחית</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>עיבוד</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>עיבוד מילים &amp; רמזים</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>תווים מיוחדים</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>מיזוג</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>מיזוג|מיזוג רשימת מילים חדשה לתוך רשימת המילים המוצגת</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>עזרה לרשימת מילים</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>מעבר לפעילויות</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>יצירת פעילויות מרשימת מילים זו</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>נושא:</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>מידע נוסף:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;שפה:</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>התצוגה המקדימה של הדפסת רשימת המילים מופיעה כאן.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>תצוגה מקדימה להדפסה</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>רשימות מילים</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>אין עוד מופעים של הטקסט %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>הטקסט לא נמצא</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>להחליף את המופע הזה?</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>החלפת הכול</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>שפת החלון של התוכנה, החל מההפעלה הבאה</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>שפת הרשימה: בדיקת האיות והטקסטים המודפסים שלה</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>הקלידו מילה בעמודה &quot;מילה&quot; ואת ההגדרה שלה בעמודה &quot;רמז - הגדרה&quot;; המקש Tab מעביר לתא הבא.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>לחצו על &quot;מעבר לפעילויות&quot; כדי להפוך את רשימת המילים שלכם לכרטיסי בינגו, למבחנים ולתפזורות.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>לכל פעילות יש מפתח תשובות למורה: בחרו &quot;מורה&quot; או &quot;שני העותקים&quot; לפני ההדפסה.</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>השתמשו ב&quot;טפסים מרובים&quot; כדי להדפיס בבת אחת הרבה כרטיסי בינגו או תפזורות שונים.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>הכפתור &quot;עיבוד&quot; ממיין את המילים לפי סדר האלף-בית או לפי אורך, משנה את הרישיות שלהן או מערבב אותן.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>&quot;תווים מיוחדים&quot; מוסיף במיקום הסמן אותיות עם סימנים, כמו é או ñ.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>בעמוד &quot;הוראות&quot; אפשר לנסח מחדש או לתרגם כל טקסט שפעילות מדפיסה.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>שמרו רשימת מילים עם הסיומת .htm כדי לקבל דף אינטרנט של הרשימה.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>&quot;ייבוא&quot; קורא כל קובץ טקסט שבכל שורה שלו יש מילה אחת, פסיק והרמז שלה.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>&quot;מיזוג&quot; מוסיף את המילים מרשימה אחרת שעדיין אינן ברשימה שלכם.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;הידעתם...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>&amp;הצגת תיבת דו-שיח זו בפעם הבאה</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>העצה ה&amp;באה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>עריכת תא</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>הדפסת רשימת המילים</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>הדפסת עמוד</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>ביטול ההדפסה</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>רוחב התצוגה המקדימה</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>העמוד הקודם</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>העמוד הקודם|הצגת העמוד הקודם</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>העמוד הבא</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>העמוד הבא|הצגת העמוד הבא</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>גופן|שם הגופן של הפעילות - לרמזים</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>גודל גופן|גודל הגופן של הפעילות</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>עריכת רשימת המילים</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
</context>
</TS>
