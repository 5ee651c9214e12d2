<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>اختيار النشاط</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>بينغو</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>كلمات مشفرة</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>املأ الفراغ</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>بطاقات تعليمية</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>حروف مبعثرة</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>المربعات السحرية</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>اختبار التوصيل</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>اختيار من متعدد</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>البحث عن الكلمات مع التلميحات</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>البحث عن الكلمات بالحرف الأول</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>البحث عن الكلمات</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>تركيب الكلمات مع التلميحات</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>تركيب الكلمات بالحرف الأول</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>تركيب الكلمات - الكلمات</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>الكلمات المتقاطعة</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>سودوكو</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>بطاقات &amp;بينغو</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>بنغو</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>بطاقات بينغو</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - بينغو - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>كلمات مشفر&amp;ة</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>شفرة</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>كلمات مشفرة</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - كلمات مشفرة - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>&amp;املأ الفراغ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>فراغ</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>اختبار املأ الفراغ</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - املأ الفراغ - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>بطاقات &amp;تعليمية</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>بطاقة</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - بطاقات تعليمية - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>&amp;حروف مبعثرة</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>خلط</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - حروف مبعثرة - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>&amp;المربعات السحرية</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>سحري</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - مربع سحري - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>&amp;اختبار التوصيل</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>وصل</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - اختبار التوصيل - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>&amp;اختيار من متعدد</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>خيار</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>اختبار الاختيار من متعدد</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - اختبار الاختيار من متعدد - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>بحث / &amp;تلميحات</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>بحث ت</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>البحث عن الكلمات مع التلميحات</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - البحث مع التلميحات - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>بحث / &amp;الحرف الأول</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>بحث ح</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>البحث عن الكلمات - الحرف الأول</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - البحث بالحرف الأول - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>بحث / &amp;كلمات</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>بحث ك</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>البحث عن الكلمات مع قائمة الكلمات</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - البحث عن الكلمات - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>الكلمات المستخدمة: %n</numerusform>
            <numerusform>الكلمات المستخدمة: %n</numerusform>
            <numerusform>الكلمات المستخدمة: %n</numerusform>
            <numerusform>الكلمات المستخدمة: %n</numerusform>
            <numerusform>الكلمات المستخدمة: %n</numerusform>
            <numerusform>الكلمات المستخدمة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>خطأ - لا توجد حروف لترميزها
يرمّز هذا التمرين حروف الكلمات، وهذه الكلمات لا تحتوي على أي حرف.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>خطأ - لا توجد كلمات في قائمة الكلمات</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>خطأ - الكلمات غير كافية</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>خطأ - يجب أن يكون لكل كلمة تلميح</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>يحتاج نشاط %1 إلى %n كلمة على الأقل، وفي قائمة الكلمات %2.</numerusform>
            <numerusform>يحتاج نشاط %1 إلى %n كلمة على الأقل، وفي قائمة الكلمات %2.</numerusform>
            <numerusform>يحتاج نشاط %1 إلى %n كلمتين على الأقل، وفي قائمة الكلمات %2.</numerusform>
            <numerusform>يحتاج نشاط %1 إلى %n كلمات على الأقل، وفي قائمة الكلمات %2.</numerusform>
            <numerusform>يحتاج نشاط %1 إلى %n كلمة على الأقل، وفي قائمة الكلمات %2.</numerusform>
            <numerusform>يحتاج نشاط %1 إلى %n كلمة على الأقل، وفي قائمة الكلمات %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>يحتاج هذا النشاط إلى %n كلمة على الأقل، وفي قائمة الكلمات %1.</numerusform>
            <numerusform>يحتاج هذا النشاط إلى %n كلمة على الأقل، وفي قائمة الكلمات %1.</numerusform>
            <numerusform>يحتاج هذا النشاط إلى %n كلمتين على الأقل، وفي قائمة الكلمات %1.</numerusform>
            <numerusform>يحتاج هذا النشاط إلى %n كلمات على الأقل، وفي قائمة الكلمات %1.</numerusform>
            <numerusform>يحتاج هذا النشاط إلى %n كلمة على الأقل، وفي قائمة الكلمات %1.</numerusform>
            <numerusform>يحتاج هذا النشاط إلى %n كلمة على الأقل، وفي قائمة الكلمات %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>بلا حروف</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>حرف أطول من أن تتسع له خانة في الشبكة</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>حرف واحد</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>لم تبقَ مساحة</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>أطول من %n عمود</numerusform>
            <numerusform>أطول من %n عمود</numerusform>
            <numerusform>أطول من %n عمودين</numerusform>
            <numerusform>أطول من %n أعمدة</numerusform>
            <numerusform>أطول من %n عمودًا</numerusform>
            <numerusform>أطول من %n عمود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>أطول من %n صف</numerusform>
            <numerusform>أطول من %n صف</numerusform>
            <numerusform>أطول من %n صفين</numerusform>
            <numerusform>أطول من %n صفوف</numerusform>
            <numerusform>أطول من %n صفًا</numerusform>
            <numerusform>أطول من %n صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>أكثر من %n كلمة</numerusform>
            <numerusform>أكثر من %n كلمة</numerusform>
            <numerusform>أكثر من %n كلمتين</numerusform>
            <numerusform>أكثر من %n كلمات</numerusform>
            <numerusform>أكثر من %n كلمة</numerusform>
            <numerusform>أكثر من %n كلمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>الكلمات الموضوعة: %1 من %n — لم توضع: %2</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n — لم توضع: %2</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n — لم توضع: %2</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n — لم توضع: %2</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n — لم توضع: %2</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n — لم توضع: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n كلمة</numerusform>
            <numerusform>%n كلمة</numerusform>
            <numerusform>%n كلمتان</numerusform>
            <numerusform>%n كلمات</numerusform>
            <numerusform>%n كلمة</numerusform>
            <numerusform>%n كلمة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>تعذّر رسم الصفحة بالكامل:</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>يقع أحد المواضع خارج النطاق القابل للرسم.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>تعذّر رسم الصفحة: ليس للسطح مقياس صالح للاستخدام.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>لا تتوفر أي طابعة.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>لا تُبلغ الطابعة عن دقة أو حجم ورق صالحين للاستخدام.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>تُبلغ الطابعة عن حواف صفحة خارج النطاق.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>تعذّر رسم قائمة الكلمات: ليس للسطح مقياس صالح للاستخدام.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>يُرجى إدخال اسم ملف.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>تعذّرت كتابة الصفحات.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>لا يمكن حفظ بطاقات البينغو كملف نصي.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>لا يمكن حفظ البطاقات التعليمية كملف نصي.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>لا يمكن نسخ بطاقات البينغو إلى الحافظة.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>لا يمكن نسخ البطاقات التعليمية إلى الحافظة.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>لم تُحفظ أي صفحة:</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>تعذّر ترميز الصورة (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>ليس لصورة الصفحة حجم.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>تعذّر الرسم على صورة الصفحة.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>يجب أن تكون دقة ملف PDF قيمة موجبة.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>تعذّر بدء مستند PDF.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>مستند PDF غير مفتوح.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>تعذّر بدء صفحة PDF جديدة.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>تعذّر إنهاء مستند PDF.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>لا يحتوي مستند PDF على أي صفحات؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>بدأت مهمة الطباعة بالفعل.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>لا توجد طابعة مثبتة.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>الطابعة %1 غير متوفرة.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>لم تُحدَّد أي طابعة.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>تعذّر بدء مهمة الطباعة على %1.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>مهمة الطباعة لا تعمل.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>تعذّر على الطابعة بدء صفحة جديدة.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>تعذّر إنهاء مهمة الطباعة.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>أبلغت الطابعة عن خطأ؛ ربما لم تُطبع الصفحات.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>لا توجد طابعة مثبتة.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>لا توجد طابعة مثبتة.

ثبّت طابعة لتتمكن من الطباعة، أو استخدم &quot;حفظ&quot; لحفظ النشاط كملف PDF ثم اطبعه.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>لا توجد طابعة مثبتة.

ثبّت طابعة لطباعة قائمة الكلمات.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>يحتاج سؤال التوصيل إلى ما لا يقل عن %1 من الكلمات و%2 من التلميحات إجمالًا (تُحتسب التلميحات الإضافية)؛ وفي هذا السؤال %3 و%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n كلمة</numerusform>
            <numerusform>%n كلمة</numerusform>
            <numerusform>%n كلمتان</numerusform>
            <numerusform>%n كلمات</numerusform>
            <numerusform>%n كلمة</numerusform>
            <numerusform>%n كلمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n تلميح</numerusform>
            <numerusform>%n تلميح</numerusform>
            <numerusform>%n تلميحان</numerusform>
            <numerusform>%n تلميحات</numerusform>
            <numerusform>%n تلميحًا</numerusform>
            <numerusform>%n تلميح</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>يحتاج سؤال الاختيار من متعدد إلى %1 من الخيارات على الأقل.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>العنصر %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>لا يمكن حفظ %1 كاختبار GIFT: لا تتحول إلى أسئلة اختبار إلا أنشطة التوصيل، والاختيار من متعدد، واملأ الفراغ، والحروف المبعثرة، والكلمات المشفرة، والبطاقات التعليمية.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>لا يمكن حفظ %1 كاختبار Moodle XML: لا تتحول إلى أسئلة اختبار إلا أنشطة التوصيل، والاختيار من متعدد، واملأ الفراغ، والحروف المبعثرة، والكلمات المشفرة، والبطاقات التعليمية.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>هذا النشاط</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>يحتوي %1 (&quot;%2&quot;، &quot;%3&quot;) على &quot;-&gt;&quot;، الذي يقرؤه GIFT كسهم بين الكلمة وتلميحها، فيتغير الاختبار. احفظه بصيغة Moodle XML (.xml) بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>لا مكان في GIFT للتلميحات الإضافية، لذا يحتاج سؤال التوصيل فيه إلى ما لا يقل عن %1 من الكلمات؛ وفي هذا السؤال %2. احفظه بصيغة Moodle XML (.xml) بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>يحتوي السؤال %1 (الإجابة &quot;%2&quot;) على &quot;-&gt;&quot;، الذي يقرؤه GIFT كسهم سؤال توصيل، فيتغير الاختبار. احفظه بصيغة Moodle XML (.xml) بدلًا من ذلك.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>حفظ النشاط كملف PDF</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>لا يوجد نشاط لطباعته.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>لا يوجد نشاط لحفظه.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>لا يوجد مكان لحفظ النسخة الاحتياطية من العمل غير المحفوظ.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>لا توجد قائمة كلمات في الذاكرة</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>حفظ قائمة الكلمات</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 من %2 مطلوبة</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>الكلمات الموضوعة: %1 من %n. لم توضع:</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n. لم توضع:</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n. لم توضع:</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n. لم توضع:</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n. لم توضع:</numerusform>
            <numerusform>الكلمات الموضوعة: %1 من %n. لم توضع:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة كلمات بلا اسم: %n صف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة كلمات بلا اسم: %n صف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة كلمات بلا اسم: %n صفان، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة كلمات بلا اسم: %n صفوف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة كلمات بلا اسم: %n صفًا، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة كلمات بلا اسم: %n صف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة الكلمات &quot;%2&quot;: %n صف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة الكلمات &quot;%2&quot;: %n صف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة الكلمات &quot;%2&quot;: %n صفان، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة الكلمات &quot;%2&quot;: %n صفوف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة الكلمات &quot;%2&quot;: %n صفًا، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
            <numerusform>لم يُغلَق Lexiforge بشكل صحيح في المرة السابقة. احتُفظ بنسخة من العمل غير المحفوظ على قائمة الكلمات &quot;%2&quot;: %n صف، آخر تغيير في %1.

هل تريد استعادتها أم تجاهلها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>تعذّرت كتابة نسخة احتياطية من قائمة الكلمات غير المحفوظة:</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>ملفات قوائم الكلمات</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>قيم مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>ملفات سودوكو</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>ملفات PDF</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>ملفات BMP</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>حفظ النشاط كملف BMP</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>ملفات JPG</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>حفظ النشاط كملف JPG</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>ملفات نصية</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>حفظ النشاط كملف نصي</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>اختبار Moodle XML</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>حفظ النشاط كملف اختبار Moodle XML</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>اختبار GIFT</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>حفظ النشاط كملف اختبار GIFT</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>صفحة ويب (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>حفظ النشاط كملف صفحة ويب</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>حفظ النشاط</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>قائمة كلمات HTML</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>ملفات نصية</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>حفظ النشاط كملف %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>الملف &quot;%1&quot; مفتوح أيضًا في نافذة أخرى من Lexiforge.

النافذة التي تحفظ أخيرًا تستبدل ما حفظته الأخرى، ويسأل الحفظ قبل استبدال تغييرات أُجريت في مكان آخر.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>نسخ الطالب والمعلم</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>نسخ المعلم</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>نسخ الطالب</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>الملف &quot;%1&quot; موجود بالفعل.

هل تريد استبداله؟</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>الملفات المراد حفظها والموجودة بالفعل: %n (%1).

هل تريد استبدالها؟</numerusform>
            <numerusform>الملفات المراد حفظها والموجودة بالفعل: %n (%1).

هل تريد استبدالها؟</numerusform>
            <numerusform>الملفات المراد حفظها والموجودة بالفعل: %n (%1).

هل تريد استبدالها؟</numerusform>
            <numerusform>الملفات المراد حفظها والموجودة بالفعل: %n (%1).

هل تريد استبدالها؟</numerusform>
            <numerusform>الملفات المراد حفظها والموجودة بالفعل: %n (%1).

هل تريد استبدالها؟</numerusform>
            <numerusform>الملفات المراد حفظها والموجودة بالفعل: %n (%1).

هل تريد استبدالها؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>ستُطبع %n صفحة من بطاقات البينغو (%1).</numerusform>
            <numerusform>ستُطبع %n صفحة من بطاقات البينغو (%1).</numerusform>
            <numerusform>ستُطبع %n صفحتان من بطاقات البينغو (%1).</numerusform>
            <numerusform>ستُطبع %n صفحات من بطاقات البينغو (%1).</numerusform>
            <numerusform>ستُطبع %n صفحة من بطاقات البينغو (%1).</numerusform>
            <numerusform>ستُطبع %n صفحة من بطاقات البينغو (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>%n بطاقتان</numerusform>
            <numerusform>%n بطاقات</numerusform>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>%n بطاقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>سيُطبع %n نموذج (%1).</numerusform>
            <numerusform>سيُطبع %n نموذج (%1).</numerusform>
            <numerusform>سيُطبع %n نموذجان (%1).</numerusform>
            <numerusform>سيُطبع %n نماذج (%1).</numerusform>
            <numerusform>سيُطبع %n نموذجًا (%1).</numerusform>
            <numerusform>سيُطبع %n نموذج (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>طباعة نماذج متعددة - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>طباعة - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>لا يمكن حفظ الصفحات هنا.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>تعذّرت قراءة حجم صفحة الطابعة.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>ستتم كتابة:</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>ستتم كتابة %n ملف:</numerusform>
            <numerusform>ستتم كتابة %n ملف:</numerusform>
            <numerusform>ستتم كتابة %n ملفين:</numerusform>
            <numerusform>ستتم كتابة %n ملفات:</numerusform>
            <numerusform>ستتم كتابة %n ملفًا:</numerusform>
            <numerusform>ستتم كتابة %n ملف:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (يحل محل الملف الموجود هناك)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>تم حفظ %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>تم حفظ %n ملف: %1</numerusform>
            <numerusform>تم حفظ %n ملف: %1</numerusform>
            <numerusform>تم حفظ %n ملفين: %1</numerusform>
            <numerusform>تم حفظ %n ملفات: %1</numerusform>
            <numerusform>تم حفظ %n ملفًا: %1</numerusform>
            <numerusform>تم حفظ %n ملف: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - التفضيلات</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - التعليمات</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1 من ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>حجم خط التلميحات:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>لم يعد من الممكن العثور على قائمة الكلمات &quot;%1&quot;.
هل تريد إزالتها من الملفات الأخيرة؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>غيّر برنامج آخر الملف &quot;%1&quot; منذ فتحه هنا.

هل تريد استبداله بقائمة الكلمات المعروضة هنا؟</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>طباعة - قائمة الكلمات</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>تعذّرت طباعة قائمة الكلمات.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>تعذّر حفظ قائمة الملفات الأخيرة:</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>مجلد المستندات غير معروف، لذا لا يمكن إنشاء المجلد &quot;%1&quot; فيه.</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>مجلد التكوين غير معروف، لذا لا يمكن إنشاء المجلد &quot;%1&quot; فيه.</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>تعذّرت قراءة ملف الإعدادات، لذا تُستخدم الإعدادات الافتراضية:</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>تعذّرت قراءة ملف الإعدادات &quot;%1&quot;، لذا تُستخدم الإعدادات الافتراضية:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>تعذّر حفظ الإعدادات:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>اكتمل التدقيق الإملائي.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>يحتاج التدقيق الإملائي إلى قاموس، ولا يوجد أي قاموس مثبت.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>التدقيق الإملائي غير متاح: لم يُعثر على قاموس %1.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>التدقيق الإملائي غير متاح: لم يُعثر على قاموس %1 في %2.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>تعذّرت قراءة قاموس المستخدم:</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>لا توجد كلمة لإضافتها إلى القاموس.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>يمكن إضافة كلمة واحدة فقط إلى القاموس.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>تحتوي الكلمة &quot;%1&quot; على حروف لا يستطيع القاموس حفظها.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>لا يوجد قاموس مستخدم لإضافة الكلمة إليه.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>تعذّرت إضافة الكلمة إلى قاموس المستخدم:</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>هل تريد حذف الكلمة والتلميح المحددين من القائمة؟</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>يمكن ترتيب 200 كلمة على الأكثر ترتيبًا عشوائيًا.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>لم يُحدَّد موضع في الجدول لإدراج الحرف.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>معالجة قائمة الكلمات</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>بلا تغيير</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>التلميحات - إلى أحرف صغيرة</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>التلميحات - إلى أحرف كبيرة</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>الكلمات - إلى أحرف صغيرة</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>الكلمات - إلى أحرف كبيرة</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>فرز الكلمات حسب الطول</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>ترتيب الكلمات أبجديًا</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>ترتيب الكلمات عشوائيًا</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>انقر الحرف لإدراجه</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>لا توجد كلمات. لا يمكن حفظ قائمة الكلمات</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>امتداد نوع الملف غير معروف.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>فتح قائمة كلمات</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>استيراد قائمة كلمات</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>الحد الأقصى لطول التلميح 120 حرفًا</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>الحد الأقصى لطول الكلمة 30 حرفًا</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n حرف</numerusform>
            <numerusform>%n حرف</numerusform>
            <numerusform>%n حرفان</numerusform>
            <numerusform>%n أحرف</numerusform>
            <numerusform>%n حرفًا</numerusform>
            <numerusform>%n حرف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n تلميح طويل جدًا، منها:</numerusform>
            <numerusform>%n تلميح طويل جدًا، منها:</numerusform>
            <numerusform>%n تلميحان طويلان جدًا، منهما:</numerusform>
            <numerusform>%n تلميحات طويلة جدًا، منها:</numerusform>
            <numerusform>%n تلميحًا طويلًا جدًا، منها:</numerusform>
            <numerusform>%n تلميح طويل جدًا، منها:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n تلميح طويل جدًا:</numerusform>
            <numerusform>%n تلميح طويل جدًا:</numerusform>
            <numerusform>%n تلميحان طويلان جدًا:</numerusform>
            <numerusform>%n تلميحات طويلة جدًا:</numerusform>
            <numerusform>%n تلميحًا طويلًا جدًا:</numerusform>
            <numerusform>%n تلميح طويل جدًا:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n كلمة طويلة جدًا، منها:</numerusform>
            <numerusform>%n كلمة طويلة جدًا، منها:</numerusform>
            <numerusform>%n كلمتان طويلتان جدًا، منهما:</numerusform>
            <numerusform>%n كلمات طويلة جدًا، منها:</numerusform>
            <numerusform>%n كلمة طويلة جدًا، منها:</numerusform>
            <numerusform>%n كلمة طويلة جدًا، منها:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n كلمة طويلة جدًا:</numerusform>
            <numerusform>%n كلمة طويلة جدًا:</numerusform>
            <numerusform>%n كلمتان طويلتان جدًا:</numerusform>
            <numerusform>%n كلمات طويلة جدًا:</numerusform>
            <numerusform>%n كلمة طويلة جدًا:</numerusform>
            <numerusform>%n كلمة طويلة جدًا:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>الصف %1 (%n حرف): %2</numerusform>
            <numerusform>الصف %1 (%n حرف): %2</numerusform>
            <numerusform>الصف %1 (%n حرفان): %2</numerusform>
            <numerusform>الصف %1 (%n أحرف): %2</numerusform>
            <numerusform>الصف %1 (%n حرفًا): %2</numerusform>
            <numerusform>الصف %1 (%n حرف): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>الصف %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>الكلمات المتاحة: %n</numerusform>
            <numerusform>الكلمات المتاحة: %n</numerusform>
            <numerusform>الكلمات المتاحة: %n</numerusform>
            <numerusform>الكلمات المتاحة: %n</numerusform>
            <numerusform>الكلمات المتاحة: %n</numerusform>
            <numerusform>الكلمات المتاحة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>التلميح - التعريف</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>هل تريد حفظ التغييرات في قائمة الكلمات قبل المتابعة؟</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>لم تُفتح قائمة الكلمات بعد.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>لم تُحفظ قائمة الكلمات بعد.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>تحتوي القائمة على أحرف تحكم لا يمكن أن يحتويها ملف قائمة الكلمات.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>الصف %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 و%n غيرها</numerusform>
            <numerusform>%1 و%n غيرها</numerusform>
            <numerusform>%1 و%n غيرها</numerusform>
            <numerusform>%1 و%n غيرها</numerusform>
            <numerusform>%1 و%n غيرها</numerusform>
            <numerusform>%1 و%n غيرها</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>الحرف &quot;%1&quot; (%2) في %3 غير مقبول: لا تدعم الصيغة إلا حروف أوروبا الغربية (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>استُبدل حرف واحد لم يكن UTF-8 صالحًا بالرمز &quot;�&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>عدد الأحرف غير الصالحة في UTF-8 التي استُبدلت بالرمز &quot;�&quot;: %n.</numerusform>
            <numerusform>عدد الأحرف غير الصالحة في UTF-8 التي استُبدلت بالرمز &quot;�&quot;: %n.</numerusform>
            <numerusform>عدد الأحرف غير الصالحة في UTF-8 التي استُبدلت بالرمز &quot;�&quot;: %n.</numerusform>
            <numerusform>عدد الأحرف غير الصالحة في UTF-8 التي استُبدلت بالرمز &quot;�&quot;: %n.</numerusform>
            <numerusform>عدد الأحرف غير الصالحة في UTF-8 التي استُبدلت بالرمز &quot;�&quot;: %n.</numerusform>
            <numerusform>عدد الأحرف غير الصالحة في UTF-8 التي استُبدلت بالرمز &quot;�&quot;: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>الملف نص بترميز UTF-16، ولا يمكن لقائمة الكلمات أن تكون كذلك (احفظه بترميز UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>الملف ليس نصًا (يحتوي على بايتات NUL)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>الملف ليس نصًا (يحتوي على %n حرف تحكم)</numerusform>
            <numerusform>الملف ليس نصًا (يحتوي على %n حرف تحكم)</numerusform>
            <numerusform>الملف ليس نصًا (يحتوي على %n حرفي تحكم)</numerusform>
            <numerusform>الملف ليس نصًا (يحتوي على %n أحرف تحكم)</numerusform>
            <numerusform>الملف ليس نصًا (يحتوي على %n حرف تحكم)</numerusform>
            <numerusform>الملف ليس نصًا (يحتوي على %n حرف تحكم)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>سطر الموضوع</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>لا يمكن أن يحتوي ملف قائمة الكلمات على فاصل أسطر داخل أحد الإدخالات: %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>تحتوي على %n صف، والصيغة تستوعب %1 على الأكثر.</numerusform>
            <numerusform>تحتوي على %n صف، والصيغة تستوعب %1 على الأكثر.</numerusform>
            <numerusform>تحتوي على %n صفين، والصيغة تستوعب %1 على الأكثر.</numerusform>
            <numerusform>تحتوي على %n صفوف، والصيغة تستوعب %1 على الأكثر.</numerusform>
            <numerusform>تحتوي على %n صفًا، والصيغة تستوعب %1 على الأكثر.</numerusform>
            <numerusform>تحتوي على %n صف، والصيغة تستوعب %1 على الأكثر.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>علامة الاقتباس المزدوجة في كلمة أو تلميح غير مقبولة: %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>لا مكان في الصيغة للمعلومات الإضافية.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>لا يمكن حفظ هذه القائمة بصيغة .WL القديمة:</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>لم يُحفظ شيء. احفظها بدلًا من ذلك كقائمة كلمات .wlc.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: الملف فارغ</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>خطأ - ملف قائمة الكلمات تالف</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>خطأ في قراءة قائمة الكلمات</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>بينغو</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>كلمات مشفرة</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>املأ الفراغ</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>بطاقات تعليمية</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>حروف مبعثرة</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>المربعات السحرية</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>اختبار التوصيل</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>اختيار من متعدد</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>البحث عن الكلمات مع التلميحات</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>البحث عن الكلمات بالحرف الأول</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>البحث عن الكلمات مع قائمة الكلمات</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>جديد|نشاط جديد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>حفظ|حفظ النشاط المعروض</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>نسخ الصفحة المعروضة إلى الحافظة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>نسخ النص</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>الأنشطة</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>المعاينة والطباعة</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>اسم الخط|اسم خط النشاط - للتلميحات</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>حجم الخط|حجم خط النشاط</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>الصفحة السابقة|عرض الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>الصفحة التالية|عرض الصفحة التالية</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>تغيير عرض المعاينة</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>الصفحة بأكملها</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>الصفحة بأكملها|عرض صفحة واحدة بأكملها في المعاينة</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>طباعة الصفحة</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>إيقاف الطباعة</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>إعداد الطباعة</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>نشاط &amp;جديد</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>حفظ &amp;النشاط...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>نسخ &amp;الصورة</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>نسخ &amp;النص</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>&amp;الصفحة السابقة</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>&amp;الصفحة التالية</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>تغيير &amp;عرض المعاينة</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>&amp;الصفحة بأكملها</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>&amp;طباعة الصفحة</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>&amp;إعداد الطباعة</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>مساعد&amp;ة النشاط</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>استبدال نص</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>البحث عن نص</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>النص المراد البحث عنه</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>النص البديل</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>إلى الأمام (من الأعلى إلى الأسفل)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>إلى الأمام (من اليسار إلى اليمين)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>إلى الخلف (من الأسفل إلى الأعلى)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>إلى الخلف (من اليمين إلى اليسار)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>كل الخلايا</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>الصف الحالي فقط</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>العمود الحالي فقط</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>كلمات &amp;كاملة فقط</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>&amp;المطابقة من الحرف الأول</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>&amp;تجاهل وسوم HTML</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>&amp;البحث في الخلايا الثابتة</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>المطابقة باستخدام &amp;أحرف البدل</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>&amp;طلب التأكيد عند الاستبدال</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>مساعدة Lexiforge</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>العنوان بالإنجليزية</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>التعليمة</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>الهوامش بالبوصة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>حفظ كل الإعدادات، ومنها خيارات الأنشطة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>مساعدة حول النشاط المعروض</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>نماذج متعددة</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>طباعة عدة نماذج جديدة من النشاط</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>البطاقات في الصفحة</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>بطاقة واحدة</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>بطاقتان</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>تضمين خانة حرة</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>الصفحات:</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>سُمك الخطوط</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>الطالب</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>المعلم</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>كلتا النسختين</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>تصغير إلى صفحة واحدة</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>تباعد كامل في الترويسة</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>إزالة التعليمات</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>تباعد كامل في المتن</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>الاستخدام مع التلميحات</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>الحد الأقصى للكلمات</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>عرض الفاصل بين الأعمدة</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>حروف مساعدة</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>تلميحات إضافية</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>أعمدة التلميحات</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>خيارات الطباعة</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>كلمات/تلميحات</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>التلميحات</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>على الوجهين</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>إزالة الخطوط</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>إزالة المعلومات الإضافية</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>صفوف البطاقات</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>النماذج:</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>تهجئة معكوسة</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>حجم خط الشبكة</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>إجمالي الأعمدة</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>إجمالي الصفوف</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>العبارة المخفية</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>عبارة تُخفى في الشبكة عند الإنشاء التالي</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>إعداد الطباعة</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;الطابعة:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;حجم الورق:</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>تُضبط الهوامش في صفحة الأنشطة، تحت &quot;الهوامش بالبوصة&quot;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>نمط الطباعة</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>خط كبير</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>مناسب لعسر القراءة</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>كيفية طباعة صفحات النشاط وتصديرها ومعاينتها</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>شبكات البحث عن الكلمات والحروف المبعثرة والكلمات المشفرة والحروف الأولى بأحرف صغيرة</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>التدقيق الإملائي</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>غير موجودة في القاموس:</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>تغيير إلى:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;تجاهل</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>تجاهل &amp;الكل</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;تغيير</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>تغيير &amp;الكل</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>اقتراحات:</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>قائمة كلمات &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;استيراد</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;دمج...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>&amp;طباعة قائمة الكلمات</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>إعداد الطابعة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>تحرير قائمة الكلمات</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>تدقيق &amp;إملائي</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>&amp;معالجة الكلمات &amp;&amp; التلميحات...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;نشاط</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;إعدادات</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;تفضيلات</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>&amp;نصوص التعليمات</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>&amp;حفظ كل الإعدادات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>إظهار النصائح</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>التحقق من الإصدار الحالي</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>معلومات الطلب</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>معدَّلة</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>في قائمة الكلمات تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>الإصدار %1&lt;br&gt;أنشطة المفردات للفصل الدراسي:&lt;br&gt;بطاقات البينغو، والكلمات المشفرة، واملأ الفراغ، والبطاقات التعليمية، والحروف المبعثرة،&lt;br&gt;والمربعات السحرية، واختبارات التوصيل والاختيار من متعدد، والبحث عن الكلمات.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ترحيب</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;معلومات الطلب&lt;/h2&gt;&lt;p&gt;تُنتج ORVANE Computing برنامج Lexiforge. للحصول على تراخيص لمدرسة أو لمنطقة تعليمية، وتراخيص المواقع، وبرامج سلسلة Orvane الأخرى، راجع صفحة المشروع على الويب (مساعدة | التحقق من الإصدار الحالي).&lt;/p&gt;&lt;p&gt;يُرجى ذكر اسم البرنامج LEXIFORGE ورقم الإصدار الظاهر في صفحة &quot;ترحيب&quot; مع كل طلب.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>معلومات الطلب</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>طباعة النشاط</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>نصائح مفيدة من %1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>هل أنت متصل بالإنترنت؟</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (مفقود)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>لم يعد من الممكن العثور على %1: اختره لإزالته</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>ترويسة النشاط</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>School</source>
        <translation>مدرسي</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>اسم المعلم</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>نص الترويسة</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>السطر 1 - الجانب الأيسر</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>السطر 1 - الجانب الأيمن</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>السطر 2 - الجانب الأيمن</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>موقع مجلد قوائم الكلمات</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>اختيار المجلد الافتراضي</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>إعدادات الأنشطة</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>تحويل الكلمات المُدخلة إلى أحرف كبيرة</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>السماح بالكلمات المكررة</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>محفوظ للبرامج الأخرى التي تشارك ملف الإعدادات: لا يغيّر Lexiforge أبدًا حالة أحرف الكلمات التي تكتبها.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>محفوظ للبرامج الأخرى التي تشارك ملف الإعدادات: يحتفظ Lexiforge بكل كلمة تكتبها، حتى الكلمات المكررة.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>تجاهل التلميحات الناقصة</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>حفظ الإعدادات عند الخروج</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>مراجعة إعداد الطابعة مرة واحدة</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>التحقق دائمًا من إعداد الطابعة</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>إضافة نوع النشاط إلى الترويسة</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>طباعة مفتاح إجابات المعلم باللون الأحمر</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>عرض هوامش الطابعة كدليل</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>تذكّر آخر موضع على الشاشة</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>إظهار النصائح عند بدء البرنامج</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>عرض كل الإرشادات المنبثقة في البرنامج</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>تأخير ظهور الإرشادات (بأعشار الثانية)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>جودة صور JPG (30-100%)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>نمط الطباعة</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>لغة البرنامج</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>تتغير لغة البرنامج عند التشغيل التالي لـ Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>حفظ|حفظ تعليمات الأنشطة</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>التدقيق الإملائي</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>التدقيق الإملائي|التدقيق الإملائي لتعليمات الأنشطة</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>أحرف خاصة</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>أحرف خاصة|إدراج أحرف خاصة في موضع المؤشر الحالي</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>قائمة الكلمات</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>جديد|قائمة كلمات جديدة - مسح الجدول</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>فتح|فتح قائمة كلمات Orvane موجودة</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>حفظ|حفظ قائمة كلمات Orvane المعروضة</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>إعداد الطباعة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>تراجع|التراجع عن تغييرات التحرير</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>إعادة تغيير التحرير</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>بحث واستبدال</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>إملاء</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>التدقيق الإملائي|التدقيق الإملائي للكلمات والتلميحات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>حذف الكلمة &amp; التلميح|حذف الكلمة &amp; التلميح في الصف الحالي</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>معالجة</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>معالجة الكلمات &amp; التلميحات</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>أحرف خاصة</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>دمج|دمج قائمة كلمات جديدة في قائمة الكلمات المعروضة</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>مساعدة قائمة الكلمات</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>الانتقال إلى الأنشطة</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>إنشاء أنشطة من قائمة الكلمات هذه</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>معلومات إضافية:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;اللغة:</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>تظهر هنا معاينة طباعة قائمة الكلمات.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>قوائم الكلمات</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>لا توجد مواضع أخرى للنص %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>تعذّر العثور على النص</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>هل تريد استبدال هذا الموضع؟</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>لغة نافذة البرنامج، بدءًا من التشغيل التالي</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>لغة القائمة: تدقيقها الإملائي ونصوصها المطبوعة</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>اكتب كلمة في عمود &quot;الكلمة&quot; وتعريفها في عمود &quot;التلميح - التعريف&quot;؛ ينقلك المفتاح Tab إلى الخلية التالية.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>اضغط &quot;الانتقال إلى الأنشطة&quot; لتحويل قائمة كلماتك إلى بطاقات بينغو واختبارات وألغاز للبحث عن الكلمات.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>لكل نشاط مفتاح إجابات للمعلم: اختر &quot;المعلم&quot; أو &quot;كلتا النسختين&quot; قبل الطباعة.</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>استخدم &quot;نماذج متعددة&quot; لطباعة كثير من بطاقات البينغو أو ألغاز البحث عن الكلمات المختلفة دفعة واحدة.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>يرتّب الزر &quot;معالجة&quot; كلماتك أبجديًا أو حسب الطول، أو يغيّر حالة أحرفها، أو يخلط ترتيبها.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>يُدرج &quot;أحرف خاصة&quot; حروفًا بعلامات مثل é أو ñ في موضع المؤشر.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>في صفحة &quot;التعليمات&quot; يمكنك إعادة صياغة كل نص يطبعه النشاط أو ترجمته.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>احفظ قائمة الكلمات بالامتداد .htm لتحصل على صفحة ويب لقائمتك.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>يقرأ &quot;استيراد&quot; أي ملف نصي يحتوي كل سطر فيه على كلمة واحدة ثم فاصلة ثم تلميحها.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>يضيف &quot;دمج&quot; كلمات قائمة أخرى غير الموجودة في قائمتك بعد.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;هل تعلم...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>&amp;إظهار مربع الحوار هذا في المرة القادمة</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;النصيحة التالية</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>تحرير الخلية</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>طباعة قائمة الكلمات</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>طباعة الصفحة</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>إيقاف الطباعة</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>عرض المعاينة</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>الصفحة السابقة|عرض الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>الصفحة التالية|عرض الصفحة التالية</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>اسم الخط|اسم خط النشاط - للتلميحات</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>حجم الخط|حجم خط النشاط</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>تحرير قائمة الكلمات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
</TS>
