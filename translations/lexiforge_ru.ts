<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>Выберите задание</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>Бинго</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Шифровка</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>Заполнение пропусков</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Перепутанные буквы</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Магические квадраты</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Тест на соответствие</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Тест с выбором ответа</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>Поиск слов с подсказками</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Поиск слов по первым буквам</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>Поиск слов</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>Крисс-кросс с подсказками</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>Крисс-кросс по первым буквам</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>Крисс-кросс - слова</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>Кроссворд</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Судоку</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>Карточки &amp;бинго</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Бин</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Карточки бинго</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - Бинго - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>&amp;Шифровки</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Шифр</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>Шифровки</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - Шифровка - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>&amp;Заполнение пропусков</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Проп</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>Тест на заполнение пропусков</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - Заполнение пропусков - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>&amp;Карточки</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>Карт</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - Карточки - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>&amp;Перепутанные буквы</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>Пер</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - Перепутанные буквы - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>&amp;Магические квадраты</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Маг</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - Магический квадрат - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>&amp;Тест на соответствие</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Соот</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - Тест на соответствие - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>Тест с &amp;выбором ответа</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Выб</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>Тест с выбором ответа</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - Тест с выбором ответа - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>П&amp;оиск слов / подсказки</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>ПСП</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>Поиск слов с подсказками</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - Поиск слов с подсказками - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>Поиск слов / п&amp;ервые буквы</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>ППБ</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>Поиск слов - первые буквы</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - Поиск слов по первым буквам - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>Поиск слов / &amp;слова</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>ПСС</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Поиск слов со списком слов</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - Поиск слов - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>Использовано %n слово</numerusform>
            <numerusform>Использовано %n слова</numerusform>
            <numerusform>Использовано %n слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>Ошибка - нет букв для шифрования
Шифровка кодирует буквы своих слов, а в этих словах букв нет.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>Ошибка - в списке слов нет слов</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>Ошибка - недостаточно слов</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>Ошибка - у всех слов должны быть подсказки</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>Для задания «%1» нужно не менее %n слова, а в списке слов их %2.</numerusform>
            <numerusform>Для задания «%1» нужно не менее %n слов, а в списке слов их %2.</numerusform>
            <numerusform>Для задания «%1» нужно не менее %n слов, а в списке слов их %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>Для этого задания нужно не менее %n слова, а в списке слов их %1.</numerusform>
            <numerusform>Для этого задания нужно не менее %n слов, а в списке слов их %1.</numerusform>
            <numerusform>Для этого задания нужно не менее %n слов, а в списке слов их %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>нет букв</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>буква слишком длинная для клетки сетки</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>всего одна буква</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>не осталось места</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>длиннее %n столбца</numerusform>
            <numerusform>длиннее %n столбцов</numerusform>
            <numerusform>длиннее %n столбцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>длиннее %n строки</numerusform>
            <numerusform>длиннее %n строк</numerusform>
            <numerusform>длиннее %n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>больше %n слова</numerusform>
            <numerusform>больше %n слов</numerusform>
            <numerusform>больше %n слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>Размещено %1 из %n слова — не размещены: %2</numerusform>
            <numerusform>Размещено %1 из %n слов — не размещены: %2</numerusform>
            <numerusform>Размещено %1 из %n слов — не размещены: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n слово</numerusform>
            <numerusform>%n слова</numerusform>
            <numerusform>%n слов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>Не удалось полностью отрисовать страницу:</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>позиция лежит за пределами области рисования.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>Не удалось отрисовать страницу: у поверхности нет пригодного масштаба.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Нет доступного принтера.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>Принтер не сообщает пригодного разрешения или размера бумаги.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>Принтер сообщает о границах страницы вне допустимого диапазона.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>Не удалось отрисовать список слов: у поверхности нет пригодного масштаба.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>Введите имя файла.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>Не удалось записать страницы.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>Карточки бинго нельзя сохранить как текстовый файл.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>Карточки нельзя сохранить как текстовый файл.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>Карточки бинго нельзя скопировать в буфер обмена.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>Карточки нельзя скопировать в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>Ни одна страница не сохранена:</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>не удалось закодировать изображение (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>У изображения страницы нулевой размер.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>Не удалось рисовать на изображении страницы.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>Разрешение PDF должно быть положительным.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Не удалось начать документ PDF.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>Документ PDF не открыт.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>Не удалось начать новую страницу PDF.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Не удалось завершить документ PDF.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>В документе PDF нет страниц; ничего не записано.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>Задание печати уже запущено.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Не установлен ни один принтер.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>Принтер %1 недоступен.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>Принтер не выбран.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>Не удалось запустить задание печати на принтере %1.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>Задание печати не выполняется.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Принтер не смог начать новую страницу.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>Не удалось завершить задание печати.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>Принтер сообщил об ошибке; страницы, возможно, не напечатаны.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Не установлен ни один принтер.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>Не установлен ни один принтер.

Установите принтер, чтобы печатать, или нажмите «Сохранить», чтобы сохранить задание в файл PDF и напечатать его.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>Не установлен ни один принтер.

Установите принтер, чтобы напечатать список слов.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>Для вопроса на соответствие нужно всего не менее %1 слов и %2 подсказок (дополнительные подсказки учитываются); в этом вопросе — %3 и %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n слово</numerusform>
            <numerusform>%n слова</numerusform>
            <numerusform>%n слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n подсказка</numerusform>
            <numerusform>%n подсказки</numerusform>
            <numerusform>%n подсказок</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>Для вопроса с выбором ответа нужно не менее %1 вариантов ответа.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Пункт %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1 нельзя сохранить как тест GIFT: вопросами теста становятся только тесты на соответствие, тесты с выбором ответа, заполнение пропусков, перепутанные буквы, шифровки и карточки.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1 нельзя сохранить как тест Moodle XML: вопросами теста становятся только тесты на соответствие, тесты с выбором ответа, заполнение пропусков, перепутанные буквы, шифровки и карточки.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>Это задание</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>%1 («%2», «%3») содержит «-&gt;», что GIFT понимает как стрелку между словом и его подсказкой, поэтому тест изменится. Сохраните задание в формате Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>В GIFT нет места для дополнительных подсказок, поэтому вопросу на соответствие там нужно не менее %1 слов; в этом вопросе — %2. Сохраните задание в формате Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>Вопрос %1 (ответ «%2») содержит «-&gt;», что GIFT понимает как стрелку вопроса на соответствие, поэтому тест изменится. Сохраните задание в формате Moodle XML (.xml).</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>Сохранить задание как файл PDF</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>Нет задания для печати.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>Нет задания для сохранения.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>Копию несохранённой работы некуда записать.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>Список слов не загружен</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Сохранить список слов</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 из %2 запрошенных</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>Размещено %1 из %n слова. Не размещены:</numerusform>
            <numerusform>Размещено %1 из %n слов. Не размещены:</numerusform>
            <numerusform>Размещено %1 из %n слов. Не размещены:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>В прошлый раз Lexiforge был закрыт некорректно. Несохранённая работа над безымянным списком слов сохранена: %n строка, последнее изменение %1.

Восстановить её или отбросить?</numerusform>
            <numerusform>В прошлый раз Lexiforge был закрыт некорректно. Несохранённая работа над безымянным списком слов сохранена: %n строки, последнее изменение %1.

Восстановить её или отбросить?</numerusform>
            <numerusform>В прошлый раз Lexiforge был закрыт некорректно. Несохранённая работа над безымянным списком слов сохранена: %n строк, последнее изменение %1.

Восстановить её или отбросить?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>В прошлый раз Lexiforge был закрыт некорректно. Несохранённая работа над списком слов «%2» сохранена: %n строка, последнее изменение %1.

Восстановить её или отбросить?</numerusform>
            <numerusform>В прошлый раз Lexiforge был закрыт некорректно. Несохранённая работа над списком слов «%2» сохранена: %n строки, последнее изменение %1.

Восстановить её или отбросить?</numerusform>
            <numerusform>В прошлый раз Lexiforge был закрыт некорректно. Несохранённая работа над списком слов «%2» сохранена: %n строк, последнее изменение %1.

Восстановить её или отбросить?</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>Не удалось записать резервную копию несохранённого списка слов:</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>Файлы списков слов</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Значения, разделённые запятыми</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>Файлы судоку</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Файлы PDF</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>Файлы BMP</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>Сохранить задание как файл BMP</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>Файлы JPG</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>Сохранить задание как файл JPG</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>Сохранить задание как текстовый файл</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>Тест Moodle XML</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>Сохранить задание как файл теста Moodle XML</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>Тест GIFT</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>Сохранить задание как файл теста GIFT</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>Веб-страница (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>Сохранить задание как веб-страницу</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>Сохранить задание</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>Список слов HTML</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>Сохранить задание как файл %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>«%1» также открыт в другом окне Lexiforge.

Окно, которое сохранит последним, заменит то, что сохранило другое; команда «Сохранить» спрашивает, прежде чем заменить изменения, сделанные в другом месте.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>экземпляры ученика и учителя</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>экземпляры учителя</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>экземпляры ученика</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>«%1» уже существует.

Заменить его?</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>%n из сохраняемых файлов уже существует (%1).

Заменить их?</numerusform>
            <numerusform>%n из сохраняемых файлов уже существуют (%1).

Заменить их?</numerusform>
            <numerusform>%n из сохраняемых файлов уже существуют (%1).

Заменить их?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>Будет напечатана %n страница карточек бинго (%1).</numerusform>
            <numerusform>Будут напечатаны %n страницы карточек бинго (%1).</numerusform>
            <numerusform>Будет напечатано %n страниц карточек бинго (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n карточка</numerusform>
            <numerusform>%n карточки</numerusform>
            <numerusform>%n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>Будет напечатан %n вариант (%1).</numerusform>
            <numerusform>Будут напечатаны %n варианта (%1).</numerusform>
            <numerusform>Будет напечатано %n вариантов (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>Печать нескольких вариантов - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>Печать - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>Здесь нельзя сохранить страницы.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>Не удалось прочитать размер страницы принтера.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>Будет записано:</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>Будет записан %n файл:</numerusform>
            <numerusform>Будут записаны %n файла:</numerusform>
            <numerusform>Будет записано %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (заменит существующий файл)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>Сохранён %n файл: %1</numerusform>
            <numerusform>Сохранены %n файла: %1</numerusform>
            <numerusform>Сохранено %n файлов: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - Параметры</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - Инструкции</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1 от ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>Размер шрифта подсказок:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>Список слов «%1» больше не найден.
Удалить его из списка последних файлов?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>Файл «%1» был изменён другой программой после того, как его открыли здесь.

Заменить его списком слов, показанным здесь?</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>Печать - Список слов</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>Не удалось напечатать список слов.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>Не удаётся сохранить список последних файлов:</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>Не удаётся создать папку «%1»:</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Папка документов неизвестна, поэтому в ней нельзя создать папку «%1».</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Папка настроек неизвестна, поэтому в ней нельзя создать папку «%1».</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>Не удаётся прочитать файл настроек, поэтому используются настройки по умолчанию:</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>Не удаётся прочитать файл настроек «%1», поэтому используются настройки по умолчанию:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>Не удаётся сохранить настройки:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>Проверка орфографии завершена.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>Для проверки орфографии нужен словарь, но ни один словарь не установлен.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>Проверка орфографии недоступна: не найден словарь %1.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>Проверка орфографии недоступна: словарь %1 не найден в %2.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>Не удалось прочитать пользовательский словарь:</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>Нет слова для добавления в словарь.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>В словарь можно добавить только одно слово.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>В «%1» есть буквы, которые словарь не может хранить.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>Нет пользовательского словаря, в который можно добавить слово.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>Не удалось добавить слово в пользовательский словарь:</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>Удалить выбранное слово и подсказку из списка?</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>Перемешать можно не более 200 слов.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>Не выбрано место в таблице для вставки символа.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>Изменение списка слов</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>Подсказки - в нижний регистр</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>Подсказки - в верхний регистр</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>Слова - в нижний регистр</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>Слова - в верхний регистр</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>Сортировать слова по длине</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>Сортировать слова по алфавиту</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>Перемешать слова</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>Щёлкните символ, чтобы вставить его</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>Нет слов. Невозможно сохранить список слов</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>Нераспознанное расширение файла.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Открыть список слов</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Импорт списка слов</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>Максимальная длина подсказки — 120 символов</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>Максимальная длина слова — 30 символов</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n подсказка слишком длинная, среди них:</numerusform>
            <numerusform>%n подсказки слишком длинные, среди них:</numerusform>
            <numerusform>%n подсказок слишком длинные, среди них:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n подсказка слишком длинная:</numerusform>
            <numerusform>%n подсказки слишком длинные:</numerusform>
            <numerusform>%n подсказок слишком длинные:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n слово слишком длинное, среди них:</numerusform>
            <numerusform>%n слова слишком длинные, среди них:</numerusform>
            <numerusform>%n слов слишком длинные, среди них:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n слово слишком длинное:</numerusform>
            <numerusform>%n слова слишком длинные:</numerusform>
            <numerusform>%n слов слишком длинные:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>Строка %1 (%n символ): %2</numerusform>
            <numerusform>Строка %1 (%n символа): %2</numerusform>
            <numerusform>Строка %1 (%n символов): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>Доступно %n слово</numerusform>
            <numerusform>Доступно %n слова</numerusform>
            <numerusform>Доступно %n слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>Подсказка - Определение</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>Сохранить изменения списка слов, прежде чем продолжить?</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>Список слов ещё не открыт.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>Список слов ещё не сохранён.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>Список содержит управляющие символы, которые нельзя записать в файл списка слов.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>строка %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>Символ «%1» (%2) не подходит — %3: формат допускает только западноевропейские буквы (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>тема</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>1 символ, недопустимый в UTF-8, заменён на «�».</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n символ, недопустимый в UTF-8, заменён на «�».</numerusform>
            <numerusform>%n символа, недопустимых в UTF-8, заменены на «�».</numerusform>
            <numerusform>%n символов, недопустимых в UTF-8, заменены на «�».</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>файл в кодировке UTF-16, а список слов не может быть в этой кодировке (сохраните его в UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>файл не текстовый (содержит байты NUL)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>файл не текстовый (содержит %n управляющий символ)</numerusform>
            <numerusform>файл не текстовый (содержит %n управляющих символа)</numerusform>
            <numerusform>файл не текстовый (содержит %n управляющих символов)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>строка темы</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>Файл списка слов не допускает перенос строки внутри записи: %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>В нём %n строка, а формат допускает не более %1.</numerusform>
            <numerusform>В нём %n строки, а формат допускает не более %1.</numerusform>
            <numerusform>В нём %n строк, а формат допускает не более %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>Двойная кавычка в слове или подсказке недопустима: %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>В формате нет места для дополнительных сведений.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>Этот список нельзя сохранить в старом формате .WL:</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>Ничего не сохранено. Сохраните его как список слов .wlc.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: файл пуст</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>Ошибка - файл списка слов повреждён</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>Ошибка чтения списка слов</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>Бинго</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Шифровка</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>Заполнение пропусков</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Перепутанные буквы</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Магические квадраты</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Тест на соответствие</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Тест с выбором ответа</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>Поиск слов с подсказками</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Поиск слов по первым буквам</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Поиск слов со списком слов</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>Новое|Новое задание</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>Сохранить|Сохранить показанное задание</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>Копировать показанную страницу в буфер обмена</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>Просмотр и печать</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Шрифт|Шрифт задания - для подсказок</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Размер шрифта|Размер шрифта задания</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Предыдущая страница|Показать предыдущую страницу</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Следующая страница|Показать следующую страницу</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>Изменить ширину просмотра</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Страница целиком</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>Страница целиком|Показать в окне просмотра всю страницу</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Печать страницы</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Прервать печать</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>&amp;Новое задание</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>Сохр&amp;анить задание...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>Копировать &amp;рисунок</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>Коп&amp;ировать текст</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>Пре&amp;дыдущая страница</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>С&amp;ледующая страница</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>Изменить ширин&amp;у просмотра</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>Страница &amp;целиком</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>Пе&amp;чать страницы</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>Настро&amp;йка печати</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>Справка по задани&amp;ю</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>Замена текста</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Поиск текста</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Что искать</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>Вперёд (сверху вниз)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>Вперёд (слева направо)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>Назад (снизу вверх)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>Назад (справа налево)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Область поиска</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>Все ячейки</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>Только текущая строка</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>Только текущий столбец</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Только &amp;слова целиком</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>Совпадение с &amp;первого символа</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>&amp;Игнорировать теги HTML</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>Искать в &amp;фиксированных ячейках</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>Подстановочные &amp;знаки</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>Подтверждать &amp;каждую замену</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>Справка Lexiforge</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>Английское название</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Инструкция</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>Поля в дюймах</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>Сохранить все настройки, в том числе параметры заданий</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>Справка по показанному заданию</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>Несколько вариантов</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>Напечатать несколько новых вариантов задания</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>Карточек на странице</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>Одна карточка</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>Две карточки</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>Со свободной клеткой</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Страниц:</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Для ученика</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Для учителя</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>Оба экземпляра</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>Уместить на 1 странице</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>Полные интервалы в шапке</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>Без указаний</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>Полные интервалы в тексте</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>С подсказками</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Макс. слов</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>Ширина промежутка</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>Буквы-подсказки</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>Доп. подсказки</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>Колонки подсказок</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>Слова/подсказки</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Двусторонняя</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Без линий</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>Без доп. сведений</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>Рядов карточек</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>Вариантов:</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>Обратное написание</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>Размер шрифта сетки</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>Всего столбцов</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>Всего строк</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>Спрятанная фраза</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>Фраза, которая будет спрятана в сетке при следующем построении</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Принтер:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;Размер бумаги:</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>Поля задаются на странице заданий, в разделе «Поля в дюймах».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>Стиль печати</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Крупный шрифт</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Удобный при дислексии</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>Как страницы заданий печатаются, экспортируются и показываются при просмотре</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Строчные буквы</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>Сетки поиска слов, перепутанные буквы, шифровки и первые буквы — строчными буквами</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>Нет в словаре:</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Пропустить</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Пропустить &amp;все</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>За&amp;менить все</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Предложения:</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>&amp;Новый список слов</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>Объ&amp;единить...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>&amp;Печать списка слов</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Настройка принтера</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Редактировать список слов</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>Проверка &amp;орфографии</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>&amp;Изменить слова и подсказки...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;Задание</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>&amp;Тексты инструкций</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>&amp;Сохранить все настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>Показать советы</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>Проверить текущую версию</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Информация о заказе</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>В списке слов есть несохранённые изменения</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>Версия %1&lt;br&gt;Словарные задания для урока:&lt;br&gt;карточки бинго, шифровки, заполнение пропусков, карточки, перепутанные буквы,&lt;br&gt;магические квадраты, тесты на соответствие и с выбором ответа, поиск слов.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Информация о заказе&lt;/h2&gt;&lt;p&gt;Lexiforge выпускает ORVANE Computing. О лицензиях для школы или школьного округа, лицензиях на учреждение и о других программах серии Orvane см. веб-страницу проекта (Справка | Проверить текущую версию).&lt;/p&gt;&lt;p&gt;В каждом заказе указывайте название программы LEXIFORGE и номер версии, показанный на странице «Добро пожаловать».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>О заказе</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>Печать заданий</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>Полезные советы %1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>Вы подключены к Интернету?</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (не найден)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>%1 больше не найден: выберите его, чтобы удалить из списка</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>Заголовок задания</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Школьный</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>Имя учителя</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>Текст заголовка</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>Строка 1 - слева</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>Строка 1 - справа</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>Строка 2 - справа</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>Папка списков слов</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>Выбрать папку по умолчанию</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>Настройки заданий</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>Вводимые слова заглавными буквами</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>Разрешить повторяющиеся слова</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>Сохранено для других программ, использующих этот файл настроек: Lexiforge никогда не меняет регистр вводимых вами слов.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>Сохранено для других программ, использующих этот файл настроек: Lexiforge сохраняет каждое введённое вами слово, в том числе повторяющиеся.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>Не учитывать отсутствие подсказок</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>Сохранять настройки при выходе</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>Проверить настройку принтера один раз</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>Всегда проверять настройку принтера</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>Указывать тип задания в заголовке</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>Печатать ключ с ответами красным</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>Показывать поля принтера как направляющие</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>Запоминать последнее положение окна</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>Показывать советы при запуске программы</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>Показывать все всплывающие подсказки программы</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>Задержка всплывающей подсказки (в десятых долях секунды)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>Качество изображения JPG (30-100%)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>Стиль печати</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Язык программы</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>Язык программы изменится при следующем запуске Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>Сохранить|Сохранить инструкции заданий</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>Проверка орфографии|Проверить орфографию инструкций заданий</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Специальные символы</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>Специальные символы|Вставить специальные символы в позицию курсора</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>Новый|Новый список слов: очистить таблицу</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>Открыть|Открыть существующий список слов Orvane</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>Сохранить|Сохранить показанный список слов Orvane</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>Отменить|Отменить изменения при правке</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>Повторить изменение</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Орфография</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>Проверка орфографии|Проверить орфографию слов и подсказок</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>Удалить слово и подсказку|Удалить слово и подсказку в текущей строке</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>Изменить слова и подсказки</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Специальные символы</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>Объединить|Добавить другой список слов в показанный список</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>Справка по списку слов</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>К заданиям</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>Создать задания из этого списка слов</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>Доп. сведения:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>Здесь появляется предварительный просмотр печати списка слов.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Списки слов</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>Больше нет вхождений текста %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>Заменить это вхождение?</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>Язык окна программы (со следующего запуска)</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>Язык списка: проверка орфографии и печатные тексты</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>Введите слово в столбец «Слово», а его определение — в столбец «Подсказка - Определение»; клавиша Tab переходит к следующей ячейке.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>Нажмите «К заданиям», чтобы превратить список слов в карточки бинго, тесты и поиск слов.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>У каждого задания есть ключ с ответами для учителя: перед печатью выберите «Для учителя» или «Оба экземпляра».</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>С помощью «Несколько вариантов» можно сразу напечатать много разных карточек бинго или заданий на поиск слов.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>Кнопка «Изменить» сортирует слова по алфавиту или по длине, меняет их регистр или перемешивает их.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>Кнопка «Специальные символы» вставляет в позицию курсора буквы с диакритикой, например é или ñ.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>На странице «Инструкции» можно изменить или перевести любой текст, который печатает задание.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>Сохраните список слов с расширением .htm, чтобы получить веб-страницу со списком.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>«Импорт» читает любой текстовый файл, в каждой строке которого стоят слово, запятая и подсказка.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>«Объединить» добавляет слова из другого списка, которых ещё нет в вашем.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Знаете ли вы...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>&amp;Показывать это окно при следующем запуске</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Следующий совет</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>Правка ячейки</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>Печать списка слов</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Печать страницы</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Прервать печать</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>Ширина просмотра</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Предыдущая страница|Показать предыдущую страницу</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Следующая страница|Показать следующую страницу</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Шрифт|Шрифт задания - для подсказок</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Размер шрифта|Размер шрифта задания</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Редактировать список слов</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
</TS>
