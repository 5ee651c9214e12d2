<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>Elegir actividad</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>Cartones de bingo</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Palabras en clave</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>Completar los espacios</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Tarjetas de estudio</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Letras revueltas</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Cuadrados mágicos</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Relacionar columnas</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>Sopa de letras con pistas</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Sopa de letras con primeras letras</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>Palabras encajadas con pistas</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>Palabras encajadas con primeras letras</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>Palabras encajadas - Palabras</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>Crucigrama</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>Cartones de &amp;bingo</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bngo</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Cartones de bingo</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - Cartones de bingo - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>Palabras en &amp;clave</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Clav</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>Palabras en clave</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - Palabras en clave - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>Completar los &amp;espacios</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Comp</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>Completar los espacios</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - Completar los espacios - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>&amp;Tarjetas de estudio</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>Tarj</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - Tarjetas de estudio - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>Letras re&amp;vueltas</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - Letras revueltas - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>Cuadrados &amp;mágicos</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Mág</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - Cuadrado mágico - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>&amp;Relacionar columnas</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Rel</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - Relacionar columnas - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>&amp;Opción múltiple</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Opc</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>Cuestionario de opción múltiple</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - Cuestionario de opción múltiple - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>&amp;Sopa de letras / pistas</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>SPis</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>Sopa de letras con pistas</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - Sopa de letras con pistas - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>Sopa de letras / primeras &amp;letras</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>SIni</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>Sopa de letras - Primeras letras</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - Sopa de letras con primeras letras - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>Sopa de letras / &amp;palabras</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>SPal</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Sopa de letras con palabras</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - Sopa de letras - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>%n palabra usada</numerusform>
            <numerusform>%n palabras usadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>Error: no hay letras que codificar
Este ejercicio codifica las letras de las palabras; estas palabras no contienen ninguna.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>Error: la lista de palabras no tiene palabras</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>Error: no hay suficientes palabras</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>Error: todas las palabras deben tener pista</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>%1 necesita al menos %n palabra; la lista de palabras tiene %2.</numerusform>
            <numerusform>%1 necesita al menos %n palabras; la lista de palabras tiene %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>Esta actividad necesita al menos %n palabra; la lista de palabras tiene %1.</numerusform>
            <numerusform>Esta actividad necesita al menos %n palabras; la lista de palabras tiene %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>sin letras</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>una letra demasiado larga para una casilla de la cuadrícula</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>una sola letra</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>no queda espacio</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>más larga que %n columna</numerusform>
            <numerusform>más larga que %n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>más larga que %n fila</numerusform>
            <numerusform>más larga que %n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>más de %n palabra</numerusform>
            <numerusform>más de %n palabras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>%1 de %n palabra colocada — sin colocar: %2</numerusform>
            <numerusform>%1 de %n palabras colocadas — sin colocar: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>No se pudo dibujar la página completa:</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>una posición está fuera del área de dibujo.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>No se pudo dibujar la página: la superficie no tiene una escala utilizable.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>No hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>La impresora no indica una resolución o un tamaño de papel utilizables.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>La impresora indica bordes de página fuera de rango.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>No se pudo dibujar la lista de palabras: la superficie no tiene una escala utilizable.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>Escriba un nombre de archivo.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>No se pudieron escribir las páginas.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>Los cartones de bingo no se pueden guardar como archivo de texto.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>Las tarjetas de estudio no se pueden guardar como archivo de texto.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>Los cartones de bingo no se pueden copiar al portapapeles.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>Las tarjetas de estudio no se pueden copiar al portapapeles.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>No se guardó ninguna página:</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>no se pudo codificar la imagen (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>La imagen de la página no tiene tamaño.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>No se pudo dibujar en la imagen de la página.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>La resolución del PDF debe ser positiva.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>No se pudo iniciar el documento PDF.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>El documento PDF no está abierto.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>No se pudo iniciar una nueva página del PDF.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>No se pudo terminar el documento PDF.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>El documento PDF no tiene páginas; no se escribió nada.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>El trabajo de impresión ya se ha iniciado.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>La impresora %1 no está disponible.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>No hay ninguna impresora seleccionada.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>No se pudo iniciar el trabajo de impresión en %1.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>El trabajo de impresión no está en curso.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una nueva página.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>No se pudo terminar el trabajo de impresión.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>La impresora informó de un error; es posible que las páginas no se hayan impreso.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>No hay ninguna impresora instalada.

Instale una impresora para imprimir, o use &quot;Guardar&quot; para guardar la actividad como archivo PDF e imprimir ese archivo.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>No hay ninguna impresora instalada.

Instale una impresora para imprimir la lista de palabras.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>Una pregunta de relacionar columnas necesita al menos %1 palabras y %2 pistas en total (las pistas adicionales cuentan); esta tiene %3 y %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>Una pregunta de opción múltiple necesita al menos %1 opciones.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Elemento %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1 no se puede guardar como cuestionario GIFT: solo las actividades de relacionar columnas, opción múltiple, completar los espacios, letras revueltas, palabras en clave y tarjetas de estudio se convierten en preguntas de cuestionario.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1 no se puede guardar como cuestionario Moodle XML: solo las actividades de relacionar columnas, opción múltiple, completar los espacios, letras revueltas, palabras en clave y tarjetas de estudio se convierten en preguntas de cuestionario.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>Esta actividad</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>%1 (&quot;%2&quot;, &quot;%3&quot;) contiene &quot;-&gt;&quot;, que GIFT interpreta como la flecha entre una palabra y su pista, por lo que el cuestionario cambiaría. Guarde el cuestionario como Moodle XML (.xml) en su lugar.</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>GIFT no admite pistas adicionales, así que en ese formato una pregunta de relacionar columnas necesita al menos %1 palabras; esta tiene %2. Guarde el cuestionario como Moodle XML (.xml) en su lugar.</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>La pregunta %1 (respuesta &quot;%2&quot;) contiene &quot;-&gt;&quot;, que GIFT interpreta como la flecha de una pregunta de relacionar columnas, por lo que el cuestionario cambiaría. Guarde el cuestionario como Moodle XML (.xml) en su lugar.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>Guardar actividad como archivo PDF</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>No hay ninguna actividad que imprimir.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>No hay ninguna actividad que guardar.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>La copia del trabajo sin guardar no tiene dónde guardarse.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>No hay ninguna lista de palabras en memoria</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Guardar lista de palabras</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 de las %2 deseadas</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>%1 de %n palabra colocada. Sin colocar:</numerusform>
            <numerusform>%1 de %n palabras colocadas. Sin colocar:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge no se cerró correctamente la última vez. Se conservó el trabajo sin guardar de una lista de palabras sin nombre: %n fila, último cambio: %1.

¿Restaurarlo o descartarlo?</numerusform>
            <numerusform>Lexiforge no se cerró correctamente la última vez. Se conservó el trabajo sin guardar de una lista de palabras sin nombre: %n filas, último cambio: %1.

¿Restaurarlo o descartarlo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge no se cerró correctamente la última vez. Se conservó el trabajo sin guardar de la lista de palabras &quot;%2&quot;: %n fila, último cambio: %1.

¿Restaurarlo o descartarlo?</numerusform>
            <numerusform>Lexiforge no se cerró correctamente la última vez. Se conservó el trabajo sin guardar de la lista de palabras &quot;%2&quot;: %n filas, último cambio: %1.

¿Restaurarlo o descartarlo?</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>No se pudo escribir una copia de seguridad de la lista de palabras sin guardar:</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>Archivos de lista de palabras</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Valores separados por comas</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>Archivos de sudoku</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>Archivos BMP</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>Guardar actividad como archivo BMP</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>Archivos JPG</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>Guardar actividad como archivo JPG</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>Guardar actividad como archivo de texto</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>Cuestionario Moodle XML</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>Guardar actividad como cuestionario Moodle XML</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>Cuestionario GIFT</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>Guardar actividad como cuestionario GIFT</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>Página web (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>Guardar actividad como página web</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>Guardar actividad</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>Lista de palabras HTML</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>Guardar actividad como archivo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>&quot;%1&quot; también está abierto en otra ventana de Lexiforge.

La ventana que guarde en último lugar reemplaza lo que guardó la otra; Guardar pregunta antes de reemplazar cambios hechos en otro lugar.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>copias del alumno y del profesor</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>copias del profesor</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>copias del alumno</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>&quot;%1&quot; ya existe.

¿Reemplazarlo?</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>Ya existe %n de los archivos que se van a guardar (%1).

¿Reemplazarlos?</numerusform>
            <numerusform>Ya existen %n de los archivos que se van a guardar (%1).

¿Reemplazarlos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>Se imprimirá %n página de cartones de bingo (%1).</numerusform>
            <numerusform>Se imprimirán %n páginas de cartones de bingo (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n cartón</numerusform>
            <numerusform>%n cartones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>Se imprimirá %n versión (%1).</numerusform>
            <numerusform>Se imprimirán %n versiones (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>Imprimir varias versiones - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>Imprimir - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>Aquí no se pueden guardar páginas.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>No se pudo leer el tamaño de página de la impresora.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>Se escribirá:</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>Se escribirá %n archivo:</numerusform>
            <numerusform>Se escribirán %n archivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (sustituye al archivo existente)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>Se guardó %n archivo: %1</numerusform>
            <numerusform>Se guardaron %n archivos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - Preferencias</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - Instrucciones</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1 de ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>Tamaño de fuente de las pistas:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>Ya no se encuentra la lista de palabras &quot;%1&quot;.
¿Quitarla de los archivos recientes?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>Otro programa modificó &quot;%1&quot; después de abrirlo aquí.

¿Reemplazarlo con la lista de palabras que se muestra aquí?</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>Imprimir - Lista de palabras</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>No se pudo imprimir la lista de palabras.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>No se pueden guardar los archivos recientes:</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>No se conoce la carpeta de documentos, así que no se puede crear en ella la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>No se conoce la carpeta de configuración, así que no se puede crear en ella la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>No se puede leer el archivo de configuración, así que se usa la configuración predeterminada:</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>No se puede leer el archivo de configuración &quot;%1&quot;, así que se usa la configuración predeterminada:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>No se puede guardar la configuración:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>Revisión ortográfica terminada.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>La revisión ortográfica necesita un diccionario y no hay ninguno instalado.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>La revisión ortográfica no está disponible: no se encontró ningún diccionario %1.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>La revisión ortográfica no está disponible: no se encontró ningún diccionario %1 en %2.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>No se pudo leer el diccionario del usuario:</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>No hay ninguna palabra que añadir al diccionario.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>Solo se puede añadir al diccionario una única palabra.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>&quot;%1&quot; tiene letras que el diccionario no puede guardar.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>No hay ningún diccionario del usuario al que añadir la palabra.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>No se pudo añadir la palabra al diccionario del usuario:</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>¿Eliminar de la lista la palabra y la pista seleccionadas?</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>Se pueden desordenar al azar como máximo 200 palabras.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>No se ha seleccionado la posición de la tabla donde insertar el carácter.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>Transformar lista de palabras</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>Pistas - a minúsculas</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>Pistas - a mayúsculas</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>Palabras - a minúsculas</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>Palabras - a mayúsculas</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>Ordenar palabras por longitud</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>Ordenar palabras alfabéticamente</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>Desordenar palabras al azar</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>Haga clic en el carácter que desea insertar</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>No hay palabras. No se puede guardar la lista de palabras</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>Extensión de archivo no reconocida.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Abrir lista de palabras</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Importar lista de palabras</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>Una pista puede tener como máximo 120 caracteres</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>Una palabra puede tener como máximo 30 caracteres</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n pista es demasiado larga, entre ellas:</numerusform>
            <numerusform>%n pistas son demasiado largas, entre ellas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n pista es demasiado larga:</numerusform>
            <numerusform>%n pistas son demasiado largas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n palabra es demasiado larga, entre ellas:</numerusform>
            <numerusform>%n palabras son demasiado largas, entre ellas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n palabra es demasiado larga:</numerusform>
            <numerusform>%n palabras son demasiado largas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>Fila %1 (%n carácter): %2</numerusform>
            <numerusform>Fila %1 (%n caracteres): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>%n palabra disponible</numerusform>
            <numerusform>%n palabras disponibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>Pista - Definición</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>¿Guardar los cambios de la lista de palabras antes de continuar?</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>Todavía no se ha abierto ninguna lista de palabras.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>La lista de palabras todavía no se ha guardado.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>La lista contiene caracteres de control que un archivo de lista de palabras no puede contener.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>la fila %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>El carácter &quot;%1&quot; (%2) en %3 no cabe: el formato solo admite letras de Europa occidental (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>el tema</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>1 carácter que no era UTF-8 válido se sustituyó por &quot;�&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n carácter que no era UTF-8 válido se sustituyó por &quot;�&quot;.</numerusform>
            <numerusform>%n caracteres que no eran UTF-8 válido se sustituyeron por &quot;�&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>el archivo es texto UTF-16, y una lista de palabras no puede serlo (guárdelo como UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>el archivo no es de texto (contiene bytes NUL)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>el archivo no es de texto (contiene %n carácter de control)</numerusform>
            <numerusform>el archivo no es de texto (contiene %n caracteres de control)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>la línea del tema</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>Un archivo de lista de palabras no puede contener un salto de línea dentro de una entrada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>Tiene %n fila; el formato admite como máximo %1.</numerusform>
            <numerusform>Tiene %n filas; el formato admite como máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>Una palabra o pista no puede contener comillas dobles en este formato: %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>El formato no tiene sitio para la información adicional.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>Esta lista no se puede guardar en el antiguo formato .WL:</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>No se guardó nada. Guárdela como lista de palabras .wlc en su lugar.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: el archivo está vacío</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>Error: archivo de lista de palabras dañado</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>Error al leer la lista de palabras</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>Cartones de bingo</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Palabras en clave</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>Completar los espacios</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Tarjetas de estudio</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Letras revueltas</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Cuadrados mágicos</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Relacionar columnas</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>Sopa de letras con pistas</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Sopa de letras con primeras letras</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Sopa de letras con palabras</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>Nueva|Nueva actividad</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>Guardar|Guardar la actividad mostrada</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>Copiar la página mostrada al portapapeles</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>Vista previa e impresión</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Fuente|Fuente de la actividad (para las pistas)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Tamaño de fuente|Tamaño de fuente de la actividad</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Página anterior|Mostrar la página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Página siguiente|Mostrar la página siguiente</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>Cambiar ancho de vista previa</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>Página entera|Mostrar una página entera en la vista previa</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Imprimir página</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Cancelar impresión</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>&amp;Nueva actividad</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>&amp;Guardar actividad...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>Copiar &amp;imagen</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>Copiar &amp;texto</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>Página &amp;anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>Cambiar anc&amp;ho de vista previa</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>Página &amp;entera</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>Imp&amp;rimir página</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>Configurar im&amp;presión</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>Ay&amp;uda de la actividad</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>Reemplazar texto</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Buscar texto</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>Texto de reemplazo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>Hacia delante (de arriba abajo)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>Hacia delante (de izquierda a derecha)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>Hacia atrás (de abajo arriba)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>Hacia atrás (de derecha a izquierda)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Ámbito</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>Todas las celdas</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>Solo la fila actual</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>Solo la columna actual</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>Distinguir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Solo palabras &amp;completas</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>Coincidir desde el &amp;primer carácter</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>&amp;Ignorar etiquetas HTML</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>&amp;Buscar en celdas fijas</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>Usar c&amp;omodines</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>Confirmar cada &amp;reemplazo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>Ayuda de Lexiforge</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>Título en inglés</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucción</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>Márgenes en pulgadas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>Guardar toda la configuración, incluidas las opciones de las actividades</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>Ayuda sobre la actividad mostrada</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>Varias versiones</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>Imprimir varias versiones nuevas de la actividad</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>Cartones por página</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>Un cartón</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>Dos cartones</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>Incluir casilla libre</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Profesor</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>Ambas copias</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>Reducir a 1 página</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>Espaciado completo en el encabezado</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>Quitar instrucciones</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>Espaciado completo en el cuerpo</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>Usar con pistas</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Máx. palabras</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>Espacio entre columnas</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>Letras de ayuda</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>Pistas adicionales</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>Columnas de pistas</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>Palabras/pistas</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Quitar líneas</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>Quitar información adicional</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>Filas de tarjetas</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>Versiones:</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>Palabras al revés</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>Tamaño de fuente de la cuadrícula</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>Tot. columnas</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>Total de filas</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>Frase escondida</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>Frase que se esconderá en la cuadrícula la próxima vez que se genere</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;Tamaño del papel:</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>Los márgenes se definen en la página de actividades, en &quot;Márgenes en pulgadas&quot;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>Estilo de impresión</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Letra grande</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Adaptado a la dislexia</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>Cómo se imprimen, exportan y muestran en la vista previa las páginas de las actividades</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Letras minúsculas</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>Sopas de letras, letras revueltas, palabras en clave y primeras letras en minúsculas</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>No está en el diccionario:</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Cambiar por:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Omitir &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>Cambiar to&amp;do</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Sugerencias:</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>&amp;Nueva lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Combinar...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>Imprimir &amp;lista de palabras</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Editar lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>Revisar &amp;ortografía</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>T&amp;ransformar palabras y pistas...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>Ac&amp;tividad</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>&amp;Textos de instrucciones</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>&amp;Guardar toda la configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>Comprobar la versión actual</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Información de pedido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificada</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>La lista de palabras tiene cambios sin guardar</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>Versión %1&lt;br&gt;Actividades de vocabulario para el aula:&lt;br&gt;cartones de bingo, palabras en clave, completar los espacios, tarjetas de estudio, letras revueltas,&lt;br&gt;cuadrados mágicos, cuestionarios de relacionar columnas y de opción múltiple, y sopas de letras.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Información de pedido&lt;/h2&gt;&lt;p&gt;Lexiforge es un programa de ORVANE Computing. Para licencias de centro educativo o de distrito, licencias de sitio y los demás programas de la serie Orvane, consulte la página web del proyecto (Ayuda | Comprobar la versión actual).&lt;/p&gt;&lt;p&gt;Indique en cada pedido el nombre del programa, LEXIFORGE, y el número de versión que aparece en la página de Bienvenida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>Imprimir act.</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>Consejos útiles de %1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>¿Está conectado a Internet?</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (no se encuentra)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>%1 ya no se encuentra: elíjalo para quitarlo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>Encabezado de las actividades</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Escolar</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>Nombre del profesor</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>Texto del encabezado</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>Línea 1 - Lado izquierdo</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>Línea 1 - Lado derecho</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>Línea 2 - Lado derecho</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>Ubicación de la carpeta de listas de palabras</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>Seleccionar carpeta predeterminada</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>Configuración de las actividades</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>Poner en mayúsculas las palabras escritas</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>Permitir palabras repetidas</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>Se conserva para los otros programas que comparten el archivo de configuración: Lexiforge nunca cambia las mayúsculas y minúsculas de las palabras que escribe.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>Se conserva para los otros programas que comparten el archivo de configuración: Lexiforge conserva todas las palabras que escribe, también las repetidas.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>Ignorar pistas que faltan</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>Guardar la configuración al salir</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>Revisar la configuración de la impresora una vez</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>Comprobar siempre la configuración de la impresora</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>Incluir el tipo de actividad en el encabezado</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>Imprimir el solucionario en rojo</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>Mostrar los márgenes de la impresora como guía</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>Recordar la última posición en pantalla</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>Mostrar consejos al iniciar el programa</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>Mostrar todas las sugerencias emergentes del programa</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>Retardo de las sugerencias (décimas de segundo)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>Calidad de imagen JPG (30-100%)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>Estilo de impresión</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>El idioma del programa cambiará la próxima vez que se inicie Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>Guardar|Guardar las instrucciones de las actividades</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>Revisión ortográfica|Revisar la ortografía de las instrucciones de las actividades</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Caracteres especiales</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>Caracteres especiales|Insertar caracteres especiales en la posición del cursor</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>Nueva|Nueva lista de palabras: vaciar la tabla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>Abrir|Abrir una lista de palabras de Orvane existente</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>Guardar|Guardar la lista de palabras de Orvane mostrada</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>Deshacer|Deshacer los cambios de edición</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>Rehacer el cambio de edición</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>Revisión ortográfica|Revisar la ortografía de palabras y pistas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>Eliminar palabra y pista|Eliminar la palabra y la pista de la fila actual</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>Transformar palabras y pistas</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Caracteres especiales</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>Combinar|Combinar una nueva lista de palabras con la lista mostrada</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>Ayuda de la lista de palabras</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>Ir a actividades</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>Crear actividades a partir de esta lista de palabras</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>Información adicional:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>Aquí aparece la vista previa de impresión de la lista de palabras.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Listas de palabras</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>No hay más apariciones del texto %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>No se encontró el texto</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>¿Reemplazar esta aparición?</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>El idioma de la ventana del programa, a partir del próximo inicio</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>Idioma de la lista: su revisión ortográfica y sus textos impresos</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>Escriba una palabra en la columna Palabra y su definición en la columna Pista - Definición; Tab pasa a la celda siguiente.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>Pulse Ir a actividades para convertir su lista de palabras en cartones de bingo, cuestionarios y sopas de letras.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>Cada actividad tiene un solucionario para el profesor: elija Profesor o Ambas copias antes de imprimir.</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>Use Varias versiones para imprimir a la vez muchos cartones de bingo o sopas de letras distintos.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>El botón Transformar ordena sus palabras alfabéticamente o por longitud, las pasa a mayúsculas o minúsculas, o las desordena al azar.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>Caracteres especiales inserta letras acentuadas como é o ñ en la posición del cursor.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>En la página Instrucciones puede reformular o traducir todos los textos que imprime una actividad.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>Guarde una lista de palabras con la extensión .htm para obtener una página web de la lista.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>Importar lee cualquier archivo de texto que tenga en cada línea una palabra, una coma y su pista.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>Combinar añade las palabras de otra lista que todavía no están en la suya.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;¿Sabía que...?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>&amp;Mostrar este cuadro de diálogo la próxima vez</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Siguiente consejo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>Editar celda</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>Impresión de la lista de palabras</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Imprimir página</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Cancelar impresión</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>Ancho de vista previa</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Página anterior|Mostrar la página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Página siguiente|Mostrar la página siguiente</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Fuente|Fuente de la actividad (para las pistas)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Tamaño de fuente|Tamaño de fuente de la actividad</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Editar lista de palabras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
</TS>
