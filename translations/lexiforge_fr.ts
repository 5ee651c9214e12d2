<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>Choisir une activité</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>Cartes de bingo</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Mots codés</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Cartes mémoire</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Lettres mélangées</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Carrés magiques</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Exercice d&apos;association</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Questions à choix multiples</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>Mots cachés avec indices</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Mots cachés avec premières lettres</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>Mots cachés</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>Mots casés avec indices</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>Mots casés avec premières lettres</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>Mots casés - mots</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>Mots croisés</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Grille de sudoku</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>Cartes de &amp;bingo</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Cartes de bingo</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - Cartes de bingo - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>Mots &amp;codés</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>Mots codés</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - Mots codés - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>&amp;Texte à trous</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - Texte à trous - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>Cartes &amp;mémoire</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>Mém</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - Cartes mémoire - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>&amp;Lettres mélangées</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>Mél</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - Lettres mélangées - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>Carrés ma&amp;giques</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Carr</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - Carré magique - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>Exercice d&apos;&amp;association</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - Exercice d&apos;association - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>&amp;Questions à choix multiples</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>QCM</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>Questions à choix multiples</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - Questions à choix multiples - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>Mots cachés / &amp;indices</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>MCi</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>Mots cachés avec indices</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - Mots cachés avec indices - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>Mots cachés / &amp;premières lettres</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>MCp</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>Mots cachés - premières lettres</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - Mots cachés avec premières lettres - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>Mots cachés / mot&amp;s</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>MCm</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Mots cachés avec liste de mots</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - Mots cachés - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>%n mot utilisé</numerusform>
            <numerusform>%n mots utilisés</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>Erreur - aucune lettre à coder
Les mots codés chiffrent les lettres des mots ; ces mots n&apos;en contiennent aucune.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>Erreur - aucun mot dans la liste de mots</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>Erreur - pas assez de mots</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>Erreur - chaque mot doit avoir un indice</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>%1 demande au moins %n mot ; la liste de mots en contient %2.</numerusform>
            <numerusform>%1 demande au moins %n mots ; la liste de mots en contient %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>Cette activité demande au moins %n mot ; la liste de mots en contient %1.</numerusform>
            <numerusform>Cette activité demande au moins %n mots ; la liste de mots en contient %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>aucune lettre</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>une lettre trop longue pour une case de la grille</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>une seule lettre</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>plus de place</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>plus long que %n colonne</numerusform>
            <numerusform>plus long que %n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>plus long que %n ligne</numerusform>
            <numerusform>plus long que %n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>plus de %n mot</numerusform>
            <numerusform>plus de %n mots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>Mots placés : %1 sur %n — non placés : %2</numerusform>
            <numerusform>Mots placés : %1 sur %n — non placés : %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>La page n&apos;a pas pu être dessinée entièrement :</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>une position se trouve en dehors de la zone dessinable.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>La page n&apos;a pas pu être dessinée : la surface n&apos;a pas d&apos;échelle utilisable.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Aucune imprimante n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>L&apos;imprimante n&apos;indique aucune résolution ni aucun format de papier utilisable.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>L&apos;imprimante indique des bords de page hors limites.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>La liste de mots n&apos;a pas pu être dessinée : la surface n&apos;a pas d&apos;échelle utilisable.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>Veuillez saisir un nom de fichier.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>Les pages n&apos;ont pas pu être écrites.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>Les cartes de bingo ne peuvent pas être enregistrées en fichier texte.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>Les cartes mémoire ne peuvent pas être enregistrées en fichier texte.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>Les cartes de bingo ne peuvent pas être copiées dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>Les cartes mémoire ne peuvent pas être copiées dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>Aucune page n&apos;a été enregistrée :</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>l&apos;image n&apos;a pas pu être encodée (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>L&apos;image de la page n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>Impossible de dessiner sur l&apos;image de la page.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>La résolution du PDF doit être positive.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Le document PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>Le document PDF n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>Une nouvelle page PDF n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Le document PDF n&apos;a pas pu être terminé.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>Le document PDF n&apos;a aucune page ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>L&apos;impression a déjà été lancée.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>L&apos;imprimante %1 n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>Aucune imprimante n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>L&apos;impression n&apos;a pas pu être lancée sur %1.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>Aucune impression n&apos;est en cours.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>L&apos;impression n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>L&apos;imprimante a signalé une erreur ; les pages n&apos;ont peut-être pas été imprimées.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>Aucune imprimante n&apos;est installée.

Installez une imprimante pour imprimer, ou utilisez « Enregistrer » pour enregistrer l&apos;activité en fichier PDF et imprimer ce fichier.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>Aucune imprimante n&apos;est installée.

Installez une imprimante pour imprimer la liste de mots.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>Une question d&apos;association demande au moins %1 mots et %2 indices en tout (les indices supplémentaires comptent) ; celle-ci a %3 et %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>Une question à choix multiples demande au moins %1 choix.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>Impossible d&apos;enregistrer %1 en quiz GIFT : seuls les exercices d&apos;association, les questions à choix multiples, les textes à trous, les lettres mélangées, les mots codés et les cartes mémoire deviennent des questions de quiz.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>Impossible d&apos;enregistrer %1 en quiz Moodle XML : seuls les exercices d&apos;association, les questions à choix multiples, les textes à trous, les lettres mélangées, les mots codés et les cartes mémoire deviennent des questions de quiz.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>cette activité</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>%1 (« %2 », « %3 ») contient « -&gt; », que GIFT lit comme la flèche entre un mot et son indice ; le quiz serait donc modifié. Enregistrez plutôt le quiz en Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>GIFT n&apos;a pas de place pour les indices supplémentaires ; une question d&apos;association y demande donc au moins %1 mots, et celle-ci en a %2. Enregistrez plutôt le quiz en Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>La question %1 (réponse « %2 ») contient « -&gt; », que GIFT lit comme la flèche d&apos;une question d&apos;association ; le quiz serait donc modifié. Enregistrez plutôt le quiz en Moodle XML (.xml).</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>Enregistrer l&apos;activité en fichier PDF</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>Il n&apos;y a aucune activité à imprimer.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>Il n&apos;y a aucune activité à enregistrer.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>Aucun emplacement n&apos;est disponible pour la copie du travail non enregistré.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>Aucune liste de mots en mémoire</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Enregistrer la liste de mots</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 sur %2 demandés</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>Mots placés : %1 sur %n. Non placés :</numerusform>
            <numerusform>Mots placés : %1 sur %n. Non placés :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge ne s&apos;est pas fermé correctement la dernière fois. Le travail non enregistré sur une liste de mots sans nom a été conservé : %n ligne, dernière modification : %1.

Voulez-vous le restaurer ou le supprimer ?</numerusform>
            <numerusform>Lexiforge ne s&apos;est pas fermé correctement la dernière fois. Le travail non enregistré sur une liste de mots sans nom a été conservé : %n lignes, dernière modification : %1.

Voulez-vous le restaurer ou le supprimer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Lexiforge ne s&apos;est pas fermé correctement la dernière fois. Le travail non enregistré sur la liste de mots « %2 » a été conservé : %n ligne, dernière modification : %1.

Voulez-vous le restaurer ou le supprimer ?</numerusform>
            <numerusform>Lexiforge ne s&apos;est pas fermé correctement la dernière fois. Le travail non enregistré sur la liste de mots « %2 » a été conservé : %n lignes, dernière modification : %1.

Voulez-vous le restaurer ou le supprimer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>Impossible d&apos;écrire une copie de sécurité de la liste de mots non enregistrée :</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>Fichiers de listes de mots</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>Fichiers de sudoku</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>Fichiers BMP</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>Enregistrer l&apos;activité en fichier BMP</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>Fichiers JPG</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>Enregistrer l&apos;activité en fichier JPG</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>Enregistrer l&apos;activité en fichier texte</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>Quiz Moodle XML</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>Enregistrer l&apos;activité en fichier de quiz Moodle XML</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>Quiz GIFT</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>Enregistrer l&apos;activité en fichier de quiz GIFT</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>Page web (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>Enregistrer l&apos;activité en page web</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>Enregistrer l&apos;activité</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>Liste de mots HTML</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>Enregistrer l&apos;activité en fichier %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>« %1 » est aussi ouvert dans une autre fenêtre de Lexiforge.

La fenêtre qui enregistre en dernier remplace ce que l&apos;autre a enregistré ; Enregistrer demande confirmation avant de remplacer des modifications faites ailleurs.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>copies élève et enseignant</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>copies enseignant</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>copies élève</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>« %1 » existe déjà.

Voulez-vous le remplacer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>%n des fichiers à enregistrer existe déjà (%1).

Voulez-vous les remplacer ?</numerusform>
            <numerusform>%n des fichiers à enregistrer existent déjà (%1).

Voulez-vous les remplacer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>%n page de cartes de bingo sera imprimée (%1).</numerusform>
            <numerusform>%n pages de cartes de bingo seront imprimées (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>%n version sera imprimée (%1).</numerusform>
            <numerusform>%n versions seront imprimées (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>Imprimer plusieurs versions - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>Imprimer - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>Impossible d&apos;enregistrer des pages à cet endroit.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>Le format de page de l&apos;imprimante n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>Fichier qui sera écrit :</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>%n fichier sera écrit :</numerusform>
            <numerusform>%n fichiers seront écrits :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (remplace le fichier existant)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>%n fichier enregistré : %1</numerusform>
            <numerusform>%n fichiers enregistrés : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - Préférences</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - Consignes</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1, d&apos;ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>Taille de police des indices :</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>La liste de mots « %1 » est introuvable.
Voulez-vous la retirer des fichiers récents ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>« %1 » a été modifié par un autre programme depuis son ouverture ici.

Voulez-vous le remplacer par la liste de mots affichée ici ?</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>Imprimer - Liste de mots</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>La liste de mots n&apos;a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>Impossible d&apos;enregistrer la liste des fichiers récents :</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>Impossible de créer le dossier « %1 » :</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Le dossier Documents est inconnu ; son dossier « %1 » ne peut donc pas être créé.</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Le dossier de configuration est inconnu ; son dossier « %1 » ne peut donc pas être créé.</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>Impossible de lire le fichier des paramètres ; les paramètres par défaut sont utilisés :</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>Impossible de lire le fichier des paramètres « %1 » ; les paramètres par défaut sont utilisés :</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>Impossible d&apos;enregistrer les paramètres :</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>Vérification orthographique terminée.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>La vérification orthographique nécessite un dictionnaire, et aucun n&apos;est installé.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>La vérification orthographique n&apos;est pas disponible : aucun dictionnaire %1 n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>La vérification orthographique n&apos;est pas disponible : aucun dictionnaire %1 n&apos;a été trouvé dans %2.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>Le dictionnaire personnel n&apos;a pas pu être lu :</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>Il n&apos;y a aucun mot à ajouter au dictionnaire.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>Seul un mot isolé peut être ajouté au dictionnaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>« %1 » contient des lettres que le dictionnaire ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>Il n&apos;y a aucun dictionnaire personnel auquel ajouter le mot.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>Le mot n&apos;a pas pu être ajouté au dictionnaire personnel :</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>Supprimer de la liste le mot et l&apos;indice sélectionnés ?</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>200 mots au maximum peuvent être mélangés.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>Aucune position n&apos;est sélectionnée dans le tableau pour insérer le caractère.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>Transformer la liste de mots</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>Indices - en minuscules</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>Indices - en majuscules</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>Mots - en minuscules</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>Mots - en majuscules</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>Trier les mots par longueur</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>Trier les mots par ordre alphabétique</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>Mélanger l&apos;ordre des mots</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>Cliquez sur le caractère à insérer</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>Aucun mot. Impossible d&apos;enregistrer la liste de mots</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>Extension de fichier non reconnue.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Ouvrir une liste de mots</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Importer une liste de mots</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>Un indice compte au maximum 120 caractères</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>Un mot compte au maximum 30 caractères</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n indice est trop long, notamment :</numerusform>
            <numerusform>%n indices sont trop longs, notamment :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n indice est trop long :</numerusform>
            <numerusform>%n indices sont trop longs :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n mot est trop long, notamment :</numerusform>
            <numerusform>%n mots sont trop longs, notamment :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n mot est trop long :</numerusform>
            <numerusform>%n mots sont trop longs :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>Ligne %1 (%n caractère) : %2</numerusform>
            <numerusform>Ligne %1 (%n caractères) : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>%n mot disponible</numerusform>
            <numerusform>%n mots disponibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>Indice - Définition</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>Enregistrer les modifications de la liste de mots avant de continuer ?</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>Aucune liste de mots n&apos;a encore été ouverte.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>La liste de mots n&apos;a pas encore été enregistrée.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>La liste contient des caractères de contrôle qu&apos;un fichier de liste de mots ne peut pas contenir.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>ligne %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>Le caractère « %1 » (%2) ne convient pas (%3) : le format n&apos;accepte que les lettres d&apos;Europe occidentale (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>le thème</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>1 caractère UTF-8 non valide a été remplacé par « � ».</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n caractère UTF-8 non valide a été remplacé par « � ».</numerusform>
            <numerusform>%n caractères UTF-8 non valides ont été remplacés par « � ».</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>le fichier est un texte UTF-16, ce qu&apos;une liste de mots ne peut pas être (enregistrez-le en UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>le fichier n&apos;est pas du texte (il contient des octets NUL)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>le fichier n&apos;est pas du texte (il contient %n caractère de contrôle)</numerusform>
            <numerusform>le fichier n&apos;est pas du texte (il contient %n caractères de contrôle)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>la ligne du thème</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>Un fichier de liste de mots ne peut pas contenir de saut de ligne dans une entrée : %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>La liste a %n ligne ; le format en accepte au plus %1.</numerusform>
            <numerusform>La liste a %n lignes ; le format en accepte au plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>Les guillemets doubles ne sont pas acceptés dans un mot ou un indice : %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>Le format n&apos;a pas de place pour les infos supplémentaires.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>Cette liste ne peut pas être enregistrée dans l&apos;ancien format .WL :</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>Rien n&apos;a été enregistré. Enregistrez-la plutôt en liste de mots .wlc.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1 : le fichier est vide</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>Erreur - fichier de liste de mots endommagé</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>Erreur de lecture de la liste de mots</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>Cartes de bingo</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Mots codés</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Cartes mémoire</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Lettres mélangées</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Carrés magiques</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Exercice d&apos;association</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Questions à choix multiples</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>Mots cachés avec indices</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Mots cachés avec premières lettres</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Mots cachés avec liste de mots</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>Nouveau|Nouvelle activité</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>Enregistrer|Enregistrer l&apos;activité affichée</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>Copier la page affichée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>Aperçu et impression</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Police|Police de l&apos;activité - pour les indices</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Taille de police|Taille de police de l&apos;activité</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Page précédente|Afficher la page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Page suivante|Afficher la page suivante</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>Changer la largeur de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>Page entière|Afficher une page entière dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Imprimer la page</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Annuler l&apos;impression</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>&amp;Nouvelle activité</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>&amp;Enregistrer l&apos;activité...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>Copier l&apos;&amp;image</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>Copier le te&amp;xte</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>Changer la &amp;largeur de l&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>Page en&amp;tière</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>Imprimer la pa&amp;ge</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>&amp;Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>&amp;Aide sur l&apos;activité</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>Remplacer le texte</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Rechercher le texte</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>Texte de remplacement</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>Vers l&apos;avant (de haut en bas)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>Vers l&apos;avant (de gauche à droite)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>Vers l&apos;arrière (de bas en haut)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>Vers l&apos;arrière (de droite à gauche)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>Toutes les cellules</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>Ligne actuelle uniquement</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>Colonne actuelle uniquement</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>&amp;Mots entiers uniquement</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>Correspondance au &amp;début</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>&amp;Ignorer les balises HTML</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>Chercher dans les cellules &amp;fixes</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>Avec caractères &amp;génériques</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>Confirmer chaque rem&amp;placement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>Aide de Lexiforge</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>Titre anglais</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Consigne</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>Marges en pouces</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>Enregistrer tous les paramètres, y compris les options des activités</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>Aide sur l&apos;activité affichée</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>Plusieurs versions</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>Imprimer plusieurs versions nouvellement créées de l&apos;activité</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>Cartes par page</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>Une carte</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>Deux cartes</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>Avec case libre</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Pages :</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur des traits</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Enseignant</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>Les deux copies</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>Réduire à 1 page</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>Espacement complet de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>Supprimer les consignes</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>Espacement complet du corps</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>Avec indices</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Mots max.</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>Largeur de gouttière</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>Lettres d&apos;aide</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>Indices supplémentaires</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>Colonnes d&apos;indices</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>Mots/Indices</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Supprimer les lignes</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>Supprimer les infos supplémentaires</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>Rangées de cartes</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>Versions :</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>Écriture à l&apos;envers</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>Taille de police de la grille</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>Nb colonnes</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>Nb lignes</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>Phrase cachée</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>Une phrase cachée dans la grille lors de la prochaine création</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante :</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;Format du papier :</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>Les marges se règlent sur la page des activités, sous « Marges en pouces ».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>Style d&apos;impression</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Gros caractères</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Adapté à la dyslexie</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>La manière dont les pages d&apos;activité sont imprimées, exportées et affichées en aperçu</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Lettres minuscules</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>Grilles de mots cachés, lettres mélangées, mots codés et premières lettres en minuscules</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>Absent du dictionnaire :</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnorer tout</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Suggestions :</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>&amp;Nouvelle liste de mots</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Fusionner...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>Imprimer la &amp;liste de mots</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Modifier la liste de mots</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Vérifier l&apos;orthographe</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>&amp;Transformer les mots &amp;&amp; indices...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>A&amp;ctivité</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>Texte des &amp;consignes</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>&amp;Enregistrer tous les paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>Afficher les astuces</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>Vérifier la version actuelle</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Informations de commande</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifiée</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>La liste de mots contient des modifications non enregistrées</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>Version %1&lt;br&gt;Activités de vocabulaire pour la classe :&lt;br&gt;cartes de bingo, mots codés, textes à trous, cartes mémoire, lettres mélangées,&lt;br&gt;carrés magiques, exercices d&apos;association, questions à choix multiples et mots cachés.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Informations de commande&lt;/h2&gt;&lt;p&gt;Lexiforge est réalisé par ORVANE Computing. Pour les licences d&apos;école ou de circonscription, les licences de site et les autres programmes de la série Orvane, consultez la page web du projet (Aide | Vérifier la version actuelle).&lt;/p&gt;&lt;p&gt;Veuillez indiquer dans chaque commande le nom du programme LEXIFORGE et le numéro de version affiché sur la page Bienvenue.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>Impr. activités</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>Astuces pour %1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>Êtes-vous connecté à Internet ?</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (introuvable)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>%1 est introuvable : choisissez-le pour le retirer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>En-tête des activités</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>School</source>
        <translation>École</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>Nom de l&apos;enseignant</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>Texte de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>Ligne 1 - côté gauche</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>Ligne 1 - côté droit</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>Ligne 2 - côté droit</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>Emplacement du dossier des listes de mots</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>Choisir le dossier par défaut</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>Paramètres des activités</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>Mettre en majuscules les mots saisis</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>Autoriser les mots en double</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>Conservé pour les autres programmes qui partagent le fichier des paramètres : Lexiforge ne change jamais la casse des mots que vous saisissez.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>Conservé pour les autres programmes qui partagent le fichier des paramètres : Lexiforge garde chaque mot que vous saisissez, y compris les mots répétés.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>Ignorer les indices manquants</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>Enregistrer les paramètres en quittant</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>Vérifier une fois la configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>Toujours vérifier la configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>Ajouter le type d&apos;activité à l&apos;en-tête</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>Imprimer le corrigé en rouge</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>Afficher les marges de l&apos;imprimante comme repère</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>Mémoriser la dernière position à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>Afficher toutes les infobulles du programme</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>Délai des infobulles (dixièmes de seconde)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>Qualité des images JPG (30-100 %)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>Style d&apos;impression</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Langue du programme</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>La langue du programme change au prochain démarrage de Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>Enregistrer|Enregistrer les consignes des activités</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>Vérification orthographique|Vérifier l&apos;orthographe des consignes des activités</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>Caractères spéciaux|Insérer des caractères spéciaux à la position du curseur</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>Nouveau|Nouvelle liste de mots : vider la grille</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>Ouvrir|Ouvrir une liste de mots Orvane existante</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>Enregistrer|Enregistrer la liste de mots Orvane affichée</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>Annuler|Annuler les modifications</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>Rétablir la modification</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>Vérification orthographique|Vérifier l&apos;orthographe des mots et des indices</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>Supprimer mot &amp; indice|Supprimer le mot &amp; l&apos;indice de la ligne actuelle</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>Transformer les mots &amp; indices</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>Fusionner|Fusionner une autre liste de mots avec la liste affichée</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>Aide sur les listes de mots</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>Aller aux activités</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>Créer des activités à partir de cette liste de mots</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>Infos supplémentaires :</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>L&apos;aperçu avant impression de la liste de mots s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Listes de mots</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>Plus aucune occurrence du texte %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>Texte introuvable</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>Remplacer cette occurrence ?</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>La langue de la fenêtre du programme, à partir du prochain démarrage</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>Langue de la liste : sa vérification orthographique et ses textes imprimés</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>Tapez un mot dans la colonne Mot et sa définition dans la colonne Indice - Définition ; la touche Tab passe à la cellule suivante.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>Cliquez sur Aller aux activités pour transformer votre liste de mots en cartes de bingo, en quiz et en mots cachés.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>Chaque activité a un corrigé pour l&apos;enseignant : choisissez Enseignant ou Les deux copies avant d&apos;imprimer.</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>Utilisez Plusieurs versions pour imprimer en une seule fois de nombreuses cartes de bingo ou grilles de mots cachés différentes.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>Le bouton Transformer trie vos mots par ordre alphabétique ou par longueur, change leur casse ou les mélange.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>Caractères spéciaux insère des lettres accentuées comme é ou ñ à la position du curseur.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>Sur la page Consignes, reformulez ou traduisez chaque texte qu&apos;une activité imprime.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>Enregistrez une liste de mots avec l&apos;extension .htm pour obtenir une page web de votre liste.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>Importer lit tout fichier texte qui contient sur chaque ligne un mot, une virgule et son indice.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>Fusionner ajoute les mots d&apos;une autre liste qui ne sont pas encore dans la vôtre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Le saviez-vous...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>&amp;Afficher cette boîte de dialogue la prochaine fois</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>Modifier la cellule</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>Impression de la liste de mots</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Imprimer la page</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Annuler l&apos;impression</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>Largeur de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Page précédente|Afficher la page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Page suivante|Afficher la page suivante</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Police|Police de l&apos;activité - pour les indices</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Taille de police|Taille de police de l&apos;activité</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Modifier la liste de mots</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>
