<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Activities</name>
    <message>
        <source>Choose Activity</source>
        <translation>Επιλέξτε δραστηριότητα</translation>
    </message>
    <message>
        <source>Bingo</source>
        <translation>Μπίνγκο</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Κρυπτογραφημένες λέξεις</translation>
    </message>
    <message>
        <source>Fill-In-Blank</source>
        <translation>Συμπλήρωση κενών</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Κάρτες μελέτης</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Ανακατεμένα γράμματα</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Μαγικά τετράγωνα</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Αντιστοίχιση</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Πολλαπλή επιλογή</translation>
    </message>
    <message>
        <source>Word Search With Clues</source>
        <translation>Κρυπτόλεξο με ενδείξεις</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Κρυπτόλεξο με πρώτα γράμματα</translation>
    </message>
    <message>
        <source>Word Search</source>
        <translation>Κρυπτόλεξο</translation>
    </message>
    <message>
        <source>Kriss Kross With Clues</source>
        <translation>Κρις-κρος με ενδείξεις</translation>
    </message>
    <message>
        <source>Kriss Kross First Letter</source>
        <translation>Κρις-κρος με πρώτα γράμματα</translation>
    </message>
    <message>
        <source>Kriss Kross - Words</source>
        <translation>Κρις-κρος - λέξεις</translation>
    </message>
    <message>
        <source>Crossword Puzzle</source>
        <translation>Σταυρόλεξο</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Σουντόκου</translation>
    </message>
    <message>
        <source>&amp;Bingo Cards</source>
        <translation>Κάρτες &amp;μπίνγκο</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Μπιν</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Κάρτες μπίνγκο</translation>
    </message>
    <message>
        <source> - Bingo - </source>
        <translation> - Μπίνγκο - </translation>
    </message>
    <message>
        <source>&amp;Crypto Lists</source>
        <translation>Κρυπτογραφημένες λέ&amp;ξεις</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Κρυπ</translation>
    </message>
    <message>
        <source>Crypto Lists</source>
        <translation>Κρυπτογραφημένες λέξεις</translation>
    </message>
    <message>
        <source> - Crypto List - </source>
        <translation> - Κρυπτογραφημένες λέξεις - </translation>
    </message>
    <message>
        <source>&amp;Fill-in-the-Blanks</source>
        <translation>&amp;Συμπλήρωση κενών</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Κενά</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank Quiz</source>
        <translation>Κουίζ συμπλήρωσης κενών</translation>
    </message>
    <message>
        <source> - Fill-in-the-Blank - </source>
        <translation> - Συμπλήρωση κενών - </translation>
    </message>
    <message>
        <source>Flas&amp;h Cards</source>
        <translation>Κάρ&amp;τες μελέτης</translation>
    </message>
    <message>
        <source>Fla</source>
        <translation>Κάρτ</translation>
    </message>
    <message>
        <source> - Flash Cards - </source>
        <translation> - Κάρτες μελέτης - </translation>
    </message>
    <message>
        <source>&amp;Juggle Letters</source>
        <translation>&amp;Ανακατεμένα γράμματα</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>Ανακ</translation>
    </message>
    <message>
        <source> - Juggle Letters - </source>
        <translation> - Ανακατεμένα γράμματα - </translation>
    </message>
    <message>
        <source>&amp;Magic Squares</source>
        <translation>Μα&amp;γικά τετράγωνα</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Μαγ</translation>
    </message>
    <message>
        <source> - Magic Square - </source>
        <translation> - Μαγικό τετράγωνο - </translation>
    </message>
    <message>
        <source>M&amp;atching Quiz</source>
        <translation>Αντιστοί&amp;χιση</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Αντ</translation>
    </message>
    <message>
        <source> - Matching Quiz - </source>
        <translation> - Αντιστοίχιση - </translation>
    </message>
    <message>
        <source>M&amp;ultiple Choice</source>
        <translation>&amp;Πολλαπλή επιλογή</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Πολ</translation>
    </message>
    <message>
        <source>Multiple Choice Quiz</source>
        <translation>Κουίζ πολλαπλής επιλογής</translation>
    </message>
    <message>
        <source> - Multiple Choice Quiz - </source>
        <translation> - Κουίζ πολλαπλής επιλογής - </translation>
    </message>
    <message>
        <source>&amp;Search / Clues</source>
        <translation>Κρυπτόλεξο / &amp;ενδείξεις</translation>
    </message>
    <message>
        <source>Wsc</source>
        <translation>ΚρΕ</translation>
    </message>
    <message>
        <source>Words Search with Clues</source>
        <translation>Κρυπτόλεξο με ενδείξεις</translation>
    </message>
    <message>
        <source> - Search With Clues - </source>
        <translation> - Κρυπτόλεξο με ενδείξεις - </translation>
    </message>
    <message>
        <source>Search / First &amp;Letter</source>
        <translation>Κρυπτόλεξο / πρώτο γ&amp;ράμμα</translation>
    </message>
    <message>
        <source>Wsf</source>
        <translation>ΚρΠ</translation>
    </message>
    <message>
        <source>Word Search - First Letter</source>
        <translation>Κρυπτόλεξο - πρώτο γράμμα</translation>
    </message>
    <message>
        <source> - Search First Letter - </source>
        <translation> - Κρυπτόλεξο με πρώτα γράμματα - </translation>
    </message>
    <message>
        <source>Search / &amp;Words</source>
        <translation>Κρυπτόλεξο / &amp;λέξεις</translation>
    </message>
    <message>
        <source>Wsw</source>
        <translation>ΚρΛ</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Κρυπτόλεξο με λέξεις</translation>
    </message>
    <message>
        <source> - Word Search - </source>
        <translation> - Κρυπτόλεξο - </translation>
    </message>
    <message numerus="yes">
        <source>%n Words Used</source>
        <translation>
            <numerusform>Χρησιμοποιήθηκε %n λέξη</numerusform>
            <numerusform>Χρησιμοποιήθηκαν %n λέξεις</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - No Letters to Code<byte value="xd"/>A crypto list codes the letters of its words; these words hold none.</source>
        <translation>Σφάλμα - Δεν υπάρχουν γράμματα για κρυπτογράφηση
Οι κρυπτογραφημένες λέξεις κωδικοποιούν τα γράμματα των λέξεών τους· αυτές οι λέξεις δεν έχουν κανένα γράμμα.</translation>
    </message>
    <message>
        <source>Error - No Words in Wordlist</source>
        <translation>Σφάλμα - Δεν υπάρχουν λέξεις στη λίστα λέξεων</translation>
    </message>
    <message>
        <source>Error - Not Enough Words</source>
        <translation>Σφάλμα - Δεν υπάρχουν αρκετές λέξεις</translation>
    </message>
    <message>
        <source>Error - All Words Must Have Clues</source>
        <translation>Σφάλμα - Όλες οι λέξεις πρέπει να έχουν ενδείξεις</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n words; the word list has %2.</source>
        <translation>
            <numerusform>Η δραστηριότητα «%1» χρειάζεται τουλάχιστον %n λέξη· η λίστα λέξεων έχει %2.</numerusform>
            <numerusform>Η δραστηριότητα «%1» χρειάζεται τουλάχιστον %n λέξεις· η λίστα λέξεων έχει %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This activity needs at least %n words; the word list has %1.</source>
        <translation>
            <numerusform>Αυτή η δραστηριότητα χρειάζεται τουλάχιστον %n λέξη· η λίστα λέξεων έχει %1.</numerusform>
            <numerusform>Αυτή η δραστηριότητα χρειάζεται τουλάχιστον %n λέξεις· η λίστα λέξεων έχει %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>χωρίς γράμματα</translation>
    </message>
    <message>
        <source>a letter too long for a grid cell</source>
        <translation>ένα γράμμα είναι πολύ μεγάλο για κελί του πλέγματος</translation>
    </message>
    <message>
        <source>a single letter</source>
        <translation>ένα μόνο γράμμα</translation>
    </message>
    <message>
        <source>no room left</source>
        <translation>δεν υπάρχει άλλος χώρος</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n columns</source>
        <translation>
            <numerusform>μεγαλύτερη από %n στήλη</numerusform>
            <numerusform>μεγαλύτερη από %n στήλες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>longer than %n rows</source>
        <translation>
            <numerusform>μεγαλύτερη από %n γραμμή</numerusform>
            <numerusform>μεγαλύτερη από %n γραμμές</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n words</source>
        <translation>
            <numerusform>πάνω από %n λέξη</numerusform>
            <numerusform>πάνω από %n λέξεις</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed — not placed: %2</source>
        <translation>
            <numerusform>Τοποθετήθηκαν %1 από %n λέξη — δεν τοποθετήθηκαν: %2</numerusform>
            <numerusform>Τοποθετήθηκαν %1 από %n λέξεις — δεν τοποθετήθηκαν: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Words</source>
        <translation>
            <numerusform>%n λέξη</numerusform>
            <numerusform>%n λέξεις</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>The page could not be drawn completely:</source>
        <translation>Η σελίδα δεν σχεδιάστηκε πλήρως:</translation>
    </message>
    <message>
        <source>a position lies outside the drawable range.</source>
        <translation>μια θέση βρίσκεται εκτός της περιοχής σχεδίασης.</translation>
    </message>
    <message>
        <source>The page could not be drawn: the surface has no usable scale.</source>
        <translation>Η σελίδα δεν σχεδιάστηκε: η επιφάνεια δεν έχει χρησιμοποιήσιμη κλίμακα.</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Δεν υπάρχει διαθέσιμος εκτυπωτής.</translation>
    </message>
    <message>
        <source>The printer reports no usable resolution or paper size.</source>
        <translation>Ο εκτυπωτής δεν αναφέρει χρησιμοποιήσιμη ανάλυση ή μέγεθος χαρτιού.</translation>
    </message>
    <message>
        <source>The printer reports page edges out of range.</source>
        <translation>Ο εκτυπωτής αναφέρει όρια σελίδας εκτός εύρους.</translation>
    </message>
    <message>
        <source>The word list could not be drawn: the surface has no usable scale.</source>
        <translation>Η λίστα λέξεων δεν σχεδιάστηκε: η επιφάνεια δεν έχει χρησιμοποιήσιμη κλίμακα.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please enter a file name.</source>
        <translation>Εισαγάγετε ένα όνομα αρχείου.</translation>
    </message>
    <message>
        <source>The pages could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των σελίδων.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be saved as a text file.</source>
        <translation>Οι κάρτες μπίνγκο δεν μπορούν να αποθηκευτούν ως αρχείο κειμένου.</translation>
    </message>
    <message>
        <source>Flash Cards can not be saved as a text file.</source>
        <translation>Οι κάρτες μελέτης δεν μπορούν να αποθηκευτούν ως αρχείο κειμένου.</translation>
    </message>
    <message>
        <source>Bingo Cards can not be copied to the clipboard.</source>
        <translation>Οι κάρτες μπίνγκο δεν μπορούν να αντιγραφούν στο πρόχειρο.</translation>
    </message>
    <message>
        <source>Flash Cards can not be copied to the clipboard.</source>
        <translation>Οι κάρτες μελέτης δεν μπορούν να αντιγραφούν στο πρόχειρο.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No page was saved:</source>
        <translation>Δεν αποθηκεύτηκε καμία σελίδα:</translation>
    </message>
    <message>
        <source>the image could not be encoded (%1)</source>
        <translation>δεν ήταν δυνατή η κωδικοποίηση της εικόνας (%1)</translation>
    </message>
    <message>
        <source>The page image has no size.</source>
        <translation>Η εικόνα της σελίδας δεν έχει μέγεθος.</translation>
    </message>
    <message>
        <source>The page image could not be drawn on.</source>
        <translation>Δεν ήταν δυνατή η σχεδίαση στην εικόνα της σελίδας.</translation>
    </message>
    <message>
        <source>The PDF resolution must be positive.</source>
        <translation>Η ανάλυση του PDF πρέπει να είναι θετική.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Δεν ήταν δυνατή η έναρξη του εγγράφου PDF.</translation>
    </message>
    <message>
        <source>The PDF document is not open.</source>
        <translation>Το έγγραφο PDF δεν είναι ανοιχτό.</translation>
    </message>
    <message>
        <source>A new PDF page could not be started.</source>
        <translation>Δεν ήταν δυνατή η έναρξη νέας σελίδας PDF.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Δεν ήταν δυνατή η ολοκλήρωση του εγγράφου PDF.</translation>
    </message>
    <message>
        <source>The PDF document has no pages; nothing was written.</source>
        <translation>Το έγγραφο PDF δεν έχει σελίδες· δεν γράφτηκε τίποτα.</translation>
    </message>
    <message>
        <source>The print job has already been started.</source>
        <translation>Η εργασία εκτύπωσης έχει ήδη ξεκινήσει.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Δεν έχει εγκατασταθεί εκτυπωτής.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>Ο εκτυπωτής %1 δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>No printer is selected.</source>
        <translation>Δεν έχει επιλεγεί εκτυπωτής.</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της εργασίας εκτύπωσης στον εκτυπωτή %1.</translation>
    </message>
    <message>
        <source>The print job is not running.</source>
        <translation>Η εργασία εκτύπωσης δεν εκτελείται.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Ο εκτυπωτής δεν μπόρεσε να ξεκινήσει νέα σελίδα.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>Δεν ήταν δυνατή η ολοκλήρωση της εργασίας εκτύπωσης.</translation>
    </message>
    <message>
        <source>The printer reported an error; the pages may not have been printed.</source>
        <translation>Ο εκτυπωτής ανέφερε σφάλμα· οι σελίδες ίσως δεν εκτυπώθηκαν.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Δεν έχει εγκατασταθεί εκτυπωτής.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print, or use &quot;Save&quot; to save the activity as a PDF file and print that.</source>
        <translation>Δεν έχει εγκατασταθεί εκτυπωτής.

Εγκαταστήστε έναν εκτυπωτή για να εκτυπώσετε ή χρησιμοποιήστε την «Αποθήκευση» για να αποθηκεύσετε τη δραστηριότητα ως αρχείο PDF και να το εκτυπώσετε.</translation>
    </message>
    <message>
        <source>No printer is installed.

Install a printer to print the word list.</source>
        <translation>Δεν έχει εγκατασταθεί εκτυπωτής.

Εγκαταστήστε έναν εκτυπωτή για να εκτυπώσετε τη λίστα λέξεων.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>A matching question needs at least %1 words and %2 clues in all (extra clues count); this one has %3 and %4.</source>
        <translation>Μια ερώτηση αντιστοίχισης χρειάζεται συνολικά τουλάχιστον %1 λέξεις και %2 ενδείξεις (μετρούν και οι επιπλέον ενδείξεις)· αυτή έχει %3 και %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <translation>
            <numerusform>%n λέξη</numerusform>
            <numerusform>%n λέξεις</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clue(s)</source>
        <translation>
            <numerusform>%n ένδειξη</numerusform>
            <numerusform>%n ενδείξεις</numerusform>
        </translation>
    </message>
    <message>
        <source>A multiple-choice question needs at least %1 choices.</source>
        <translation>Μια ερώτηση πολλαπλής επιλογής χρειάζεται τουλάχιστον %1 επιλογές.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Γραμμή %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Στοιχείο %1</translation>
    </message>
    <message>
        <source>%1 can not be saved as a GIFT quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1: δεν είναι δυνατή η αποθήκευση ως κουίζ GIFT· ερωτήσεις κουίζ γίνονται μόνο η αντιστοίχιση, η πολλαπλή επιλογή, η συμπλήρωση κενών, τα ανακατεμένα γράμματα, οι κρυπτογραφημένες λέξεις και οι κάρτες μελέτης.</translation>
    </message>
    <message>
        <source>%1 can not be saved as a Moodle XML quiz: only matching, multiple choice, fill-in-the-blanks, juggle letters, crypto lists and flash cards become quiz questions.</source>
        <translation>%1: δεν είναι δυνατή η αποθήκευση ως κουίζ Moodle XML· ερωτήσεις κουίζ γίνονται μόνο η αντιστοίχιση, η πολλαπλή επιλογή, η συμπλήρωση κενών, τα ανακατεμένα γράμματα, οι κρυπτογραφημένες λέξεις και οι κάρτες μελέτης.</translation>
    </message>
    <message>
        <source>This activity</source>
        <translation>Αυτή η δραστηριότητα</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, &quot;%3&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow between a word and its clue, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>%1 («%2», «%3»): περιέχει «-&gt;», που το GIFT το διαβάζει ως το βέλος ανάμεσα σε μια λέξη και την ένδειξή της, οπότε το κουίζ θα άλλαζε. Αποθηκεύστε καλύτερα τη δραστηριότητα ως Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>GIFT has no place for extra clues, so a matching question needs at least %1 words there; this one has %2. Save it as Moodle XML (.xml) instead.</source>
        <translation>Το GIFT δεν έχει θέση για επιπλέον ενδείξεις, οπότε μια ερώτηση αντιστοίχισης χρειάζεται εκεί τουλάχιστον %1 λέξεις· αυτή έχει %2. Αποθηκεύστε καλύτερα τη δραστηριότητα ως Moodle XML (.xml).</translation>
    </message>
    <message>
        <source>Question %1 (answer &quot;%2&quot;) holds &quot;-&gt;&quot;, which GIFT reads as the arrow of a matching question, so the quiz would change. Save it as Moodle XML (.xml) instead.</source>
        <translation>Η ερώτηση %1 (απάντηση «%2») περιέχει «-&gt;», που το GIFT το διαβάζει ως το βέλος μιας ερώτησης αντιστοίχισης, οπότε το κουίζ θα άλλαζε. Αποθηκεύστε καλύτερα τη δραστηριότητα ως Moodle XML (.xml).</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Save Activity as PDF file</source>
        <translation>Αποθήκευση δραστηριότητας ως αρχείο PDF</translation>
    </message>
    <message>
        <source>There is no activity to print.</source>
        <translation>Δεν υπάρχει δραστηριότητα για εκτύπωση.</translation>
    </message>
    <message>
        <source>There is no activity to save.</source>
        <translation>Δεν υπάρχει δραστηριότητα για αποθήκευση.</translation>
    </message>
    <message>
        <source>The copy of unsaved work has no place to go.</source>
        <translation>Το αντίγραφο της μη αποθηκευμένης εργασίας δεν έχει πού να γραφτεί.</translation>
    </message>
    <message>
        <source>No Word List in Memory</source>
        <translation>Δεν υπάρχει λίστα λέξεων στη μνήμη</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Αποθήκευση λίστας λέξεων</translation>
    </message>
    <message>
        <source>%1 of %2 wanted</source>
        <translation>%1 από τις %2 που ζητήθηκαν</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n words placed. Not placed:</source>
        <translation>
            <numerusform>Τοποθετήθηκαν %1 από %n λέξη. Δεν τοποθετήθηκαν:</numerusform>
            <numerusform>Τοποθετήθηκαν %1 από %n λέξεις. Δεν τοποθετήθηκαν:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on a word list without a name was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Το Lexiforge δεν έκλεισε σωστά την τελευταία φορά. Διατηρήθηκε μη αποθηκευμένη εργασία σε λίστα λέξεων χωρίς όνομα: %n γραμμή, τελευταία αλλαγή %1.

Να γίνει επαναφορά ή απόρριψη;</numerusform>
            <numerusform>Το Lexiforge δεν έκλεισε σωστά την τελευταία φορά. Διατηρήθηκε μη αποθηκευμένη εργασία σε λίστα λέξεων χωρίς όνομα: %n γραμμές, τελευταία αλλαγή %1.

Να γίνει επαναφορά ή απόρριψη;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lexiforge did not close properly last time. Unsaved work on the word list &quot;%2&quot; was kept: %n row(s), last changed %1.<byte value="xd"/><byte value="xd"/>Restore it, or discard it?</source>
        <translation>
            <numerusform>Το Lexiforge δεν έκλεισε σωστά την τελευταία φορά. Διατηρήθηκε μη αποθηκευμένη εργασία στη λίστα λέξεων «%2»: %n γραμμή, τελευταία αλλαγή %1.

Να γίνει επαναφορά ή απόρριψη;</numerusform>
            <numerusform>Το Lexiforge δεν έκλεισε σωστά την τελευταία φορά. Διατηρήθηκε μη αποθηκευμένη εργασία στη λίστα λέξεων «%2»: %n γραμμές, τελευταία αλλαγή %1.

Να γίνει επαναφορά ή απόρριψη;</numerusform>
        </translation>
    </message>
    <message>
        <source>A safety copy of the unsaved word list could not be written:</source>
        <translation>Δεν ήταν δυνατή η εγγραφή αντιγράφου ασφαλείας της μη αποθηκευμένης λίστας λέξεων:</translation>
    </message>
    <message>
        <source>Word List Files</source>
        <translation>Αρχεία λιστών λέξεων</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Τιμές διαχωρισμένες με κόμμα</translation>
    </message>
    <message>
        <source>Sudoku Files</source>
        <translation>Αρχεία σουντόκου</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Αρχεία PDF</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>Αρχεία BMP</translation>
    </message>
    <message>
        <source>Save Activity as BMP file</source>
        <translation>Αποθήκευση δραστηριότητας ως αρχείο BMP</translation>
    </message>
    <message>
        <source>JPG files</source>
        <translation>Αρχεία JPG</translation>
    </message>
    <message>
        <source>Save Activity as JPG file</source>
        <translation>Αποθήκευση δραστηριότητας ως αρχείο JPG</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Αρχεία κειμένου</translation>
    </message>
    <message>
        <source>Save Activity as Text file</source>
        <translation>Αποθήκευση δραστηριότητας ως αρχείο κειμένου</translation>
    </message>
    <message>
        <source>Moodle XML quiz</source>
        <translation>Κουίζ Moodle XML</translation>
    </message>
    <message>
        <source>Save Activity as Moodle XML quiz file</source>
        <translation>Αποθήκευση δραστηριότητας ως αρχείο κουίζ Moodle XML</translation>
    </message>
    <message>
        <source>GIFT quiz</source>
        <translation>Κουίζ GIFT</translation>
    </message>
    <message>
        <source>Save Activity as GIFT quiz file</source>
        <translation>Αποθήκευση δραστηριότητας ως αρχείο κουίζ GIFT</translation>
    </message>
    <message>
        <source>Web page (HTML)</source>
        <translation>Ιστοσελίδα (HTML)</translation>
    </message>
    <message>
        <source>Save Activity as Web page file</source>
        <translation>Αποθήκευση δραστηριότητας ως ιστοσελίδα</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>Save Activity</source>
        <translation>Αποθήκευση δραστηριότητας</translation>
    </message>
    <message>
        <source>HTML Word List</source>
        <translation>Λίστα λέξεων HTML</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Αρχεία κειμένου</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>Save Activity as %1 file</source>
        <translation>Αποθήκευση δραστηριότητας ως αρχείο %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is also open in another Lexiforge window.<byte value="xd"/><byte value="xd"/>Whichever window saves last replaces what the other saved; Save asks before it replaces changes made elsewhere.</source>
        <translation>Το «%1» είναι ανοιχτό και σε άλλο παράθυρο του Lexiforge.

Όποιο παράθυρο αποθηκεύσει τελευταίο αντικαθιστά ό,τι αποθήκευσε το άλλο· η Αποθήκευση ρωτά πριν αντικαταστήσει αλλαγές που έγιναν αλλού.</translation>
    </message>
    <message>
        <source>student and teacher copies</source>
        <translation>αντίτυπα μαθητή και εκπαιδευτικού</translation>
    </message>
    <message>
        <source>teacher copies</source>
        <translation>αντίτυπα εκπαιδευτικού</translation>
    </message>
    <message>
        <source>student copies</source>
        <translation>αντίτυπα μαθητή</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/><byte value="xd"/>Replace it?</source>
        <translation>Το «%1» υπάρχει ήδη.

Να αντικατασταθεί;</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to be saved already exist (%1).<byte value="xd"/><byte value="xd"/>Replace them?</source>
        <translation>
            <numerusform>%n από τα αρχεία προς αποθήκευση υπάρχει ήδη (%1).

Να αντικατασταθεί;</numerusform>
            <numerusform>%n από τα αρχεία προς αποθήκευση υπάρχουν ήδη (%1).

Να αντικατασταθούν;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of bingo cards will print (%1).</source>
        <translation>
            <numerusform>Θα εκτυπωθεί %n σελίδα με κάρτες μπίνγκο (%1).</numerusform>
            <numerusform>Θα εκτυπωθούν %n σελίδες με κάρτες μπίνγκο (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n κάρτα</numerusform>
            <numerusform>%n κάρτες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n form(s) will print (%1).</source>
        <translation>
            <numerusform>Θα εκτυπωθεί %n παραλλαγή (%1).</numerusform>
            <numerusform>Θα εκτυπωθούν %n παραλλαγές (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Multiple Forms - %1</source>
        <translation>Εκτύπωση πολλών παραλλαγών - %1</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>Εκτύπωση - %1</translation>
    </message>
    <message>
        <source>Pages cannot be saved here.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση σελίδων εδώ.</translation>
    </message>
    <message>
        <source>The printer&apos;s page size could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του μεγέθους σελίδας του εκτυπωτή.</translation>
    </message>
    <message>
        <source>Will write:</source>
        <translation>Θα γραφτούν:</translation>
    </message>
    <message numerus="yes">
        <source>Will write %n files:</source>
        <translation>
            <numerusform>Θα γραφτεί %n αρχείο:</numerusform>
            <numerusform>Θα γραφτούν %n αρχεία:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (replaces the file there)</source>
        <translation>%1 (αντικαθιστά το υπάρχον αρχείο)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... και %n ακόμα</numerusform>
            <numerusform>... και %n ακόμα</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Αποθηκεύτηκε: %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files: %1</source>
        <translation>
            <numerusform>Αποθηκεύτηκε %n αρχείο: %1</numerusform>
            <numerusform>Αποθηκεύτηκαν %n αρχεία: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Preferences</source>
        <translation>%1 - Προτιμήσεις</translation>
    </message>
    <message>
        <source>%1 - Instructions</source>
        <translation>%1 - Οδηγίες</translation>
    </message>
    <message>
        <source>%1 from ORVANE Computing</source>
        <translation>%1 από την ORVANE Computing</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Clue Font Size:</source>
        <translation>Μέγεθος γραμματοσειράς ενδείξεων:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Σελίδα %1 από %2</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; can no longer be found.<byte value="xd"/>Remove it from the recent files?</source>
        <translation>Η λίστα λέξεων «%1» δεν βρίσκεται πια.
Να αφαιρεθεί από τα πρόσφατα αρχεία;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened here.<byte value="xd"/><byte value="xd"/>Replace it with the word list shown here?</source>
        <translation>Το «%1» άλλαξε από άλλο πρόγραμμα αφότου ανοίχτηκε εδώ.

Να αντικατασταθεί με τη λίστα λέξεων που εμφανίζεται εδώ;</translation>
    </message>
    <message>
        <source>Print - Word List</source>
        <translation>Εκτύπωση - Λίστα λέξεων</translation>
    </message>
    <message>
        <source>The word list could not be printed.</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση της λίστας λέξεων.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot save the recent files:</source>
        <translation>Δεν είναι δυνατή η αποθήκευση των πρόσφατων αρχείων:</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;:</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου «%1»:</translation>
    </message>
    <message>
        <source>The documents folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Ο φάκελος εγγράφων δεν είναι γνωστός, οπότε δεν μπορεί να δημιουργηθεί ο φάκελος «%1» μέσα σε αυτόν.</translation>
    </message>
    <message>
        <source>The configuration folder is not known, so its &quot;%1&quot; folder cannot be made.</source>
        <translation>Ο φάκελος ρυθμίσεων δεν είναι γνωστός, οπότε δεν μπορεί να δημιουργηθεί ο φάκελος «%1» μέσα σε αυτόν.</translation>
    </message>
    <message>
        <source>Cannot read the settings file, so the default settings are used:</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεων, οπότε χρησιμοποιούνται οι προεπιλεγμένες ρυθμίσεις:</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;, so the default settings are used:</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεων «%1», οπότε χρησιμοποιούνται οι προεπιλεγμένες ρυθμίσεις:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>Δεν είναι δυνατή η αποθήκευση των ρυθμίσεων:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Spell check complete.</source>
        <translation>Ο ορθογραφικός έλεγχος ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Spell checking needs a dictionary, and none is installed.</source>
        <translation>Ο ορθογραφικός έλεγχος χρειάζεται λεξικό, αλλά δεν έχει εγκατασταθεί κανένα.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found.</source>
        <translation>Ο ορθογραφικός έλεγχος δεν είναι διαθέσιμος: δεν βρέθηκε λεξικό %1.</translation>
    </message>
    <message>
        <source>Spell checking is not available: no %1 dictionary was found in %2.</source>
        <translation>Ο ορθογραφικός έλεγχος δεν είναι διαθέσιμος: δεν βρέθηκε λεξικό %1 στο %2.</translation>
    </message>
    <message>
        <source>The user dictionary could not be read:</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του λεξικού χρήστη:</translation>
    </message>
    <message>
        <source>There is no word to add to the dictionary.</source>
        <translation>Δεν υπάρχει λέξη για προσθήκη στο λεξικό.</translation>
    </message>
    <message>
        <source>Only a single word can be added to the dictionary.</source>
        <translation>Μόνο μία λέξη μπορεί να προστεθεί στο λεξικό.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has letters the dictionary cannot hold.</source>
        <translation>Το «%1» έχει γράμματα που το λεξικό δεν μπορεί να αποθηκεύσει.</translation>
    </message>
    <message>
        <source>There is no user dictionary to add the word to.</source>
        <translation>Δεν υπάρχει λεξικό χρήστη στο οποίο να προστεθεί η λέξη.</translation>
    </message>
    <message>
        <source>The word could not be added to the user dictionary:</source>
        <translation>Δεν ήταν δυνατή η προσθήκη της λέξης στο λεξικό χρήστη:</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>Delete selected word and clue from list?</source>
        <translation>Να διαγραφούν η επιλεγμένη λέξη και η ένδειξή της από τη λίστα;</translation>
    </message>
    <message>
        <source>Maximum 200 words can be randomized.</source>
        <translation>Μπορούν να ανακατευτούν έως 200 λέξεις.</translation>
    </message>
    <message>
        <source>Table position to insert character not selected.</source>
        <translation>Δεν έχει επιλεγεί θέση στον πίνακα για την εισαγωγή του χαρακτήρα.</translation>
    </message>
    <message>
        <source>Manipulate Word List</source>
        <translation>Τροποποίηση λίστας λέξεων</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Καμία αλλαγή</translation>
    </message>
    <message>
        <source>Clues - to Lower Case</source>
        <translation>Ενδείξεις - σε πεζά</translation>
    </message>
    <message>
        <source>Clues - to Upper Case</source>
        <translation>Ενδείξεις - σε κεφαλαία</translation>
    </message>
    <message>
        <source>Words - to Lower Case</source>
        <translation>Λέξεις - σε πεζά</translation>
    </message>
    <message>
        <source>Words - to Upper Case</source>
        <translation>Λέξεις - σε κεφαλαία</translation>
    </message>
    <message>
        <source>Sort Words by Length</source>
        <translation>Ταξινόμηση λέξεων κατά μήκος</translation>
    </message>
    <message>
        <source>Alphabetize Words</source>
        <translation>Αλφαβητική ταξινόμηση λέξεων</translation>
    </message>
    <message>
        <source>Randomize Word Order</source>
        <translation>Τυχαία σειρά λέξεων</translation>
    </message>
    <message>
        <source>Click Character to Insert</source>
        <translation>Κάντε κλικ σε έναν χαρακτήρα για να τον εισαγάγετε</translation>
    </message>
    <message>
        <source>No words. Can not save Word List</source>
        <translation>Δεν υπάρχουν λέξεις. Δεν είναι δυνατή η αποθήκευση της λίστας λέξεων</translation>
    </message>
    <message>
        <source>Unrecognized file type extension.</source>
        <translation>Μη αναγνωρισμένη επέκταση τύπου αρχείου.</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Άνοιγμα λίστας λέξεων</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Εισαγωγή λίστας λέξεων</translation>
    </message>
    <message>
        <source>Maximum clue length is 120 characters</source>
        <translation>Το μέγιστο μήκος ένδειξης είναι 120 χαρακτήρες</translation>
    </message>
    <message>
        <source>Maximum word length is 30 characters</source>
        <translation>Το μέγιστο μήκος λέξης είναι 30 χαρακτήρες</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters</source>
        <translation>
            <numerusform>%n χαρακτήρας</numerusform>
            <numerusform>%n χαρακτήρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long, among them:</source>
        <translation>
            <numerusform>%n ένδειξη είναι πολύ μεγάλη, ανάμεσά τους:</numerusform>
            <numerusform>%n ενδείξεις είναι πολύ μεγάλες, ανάμεσά τους:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues are too long:</source>
        <translation>
            <numerusform>%n ένδειξη είναι πολύ μεγάλη:</numerusform>
            <numerusform>%n ενδείξεις είναι πολύ μεγάλες:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long, among them:</source>
        <translation>
            <numerusform>%n λέξη είναι πολύ μεγάλη, ανάμεσά τους:</numerusform>
            <numerusform>%n λέξεις είναι πολύ μεγάλες, ανάμεσά τους:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words are too long:</source>
        <translation>
            <numerusform>%n λέξη είναι πολύ μεγάλη:</numerusform>
            <numerusform>%n λέξεις είναι πολύ μεγάλες:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row %1 (%n Characters): %2</source>
        <translation>
            <numerusform>Γραμμή %1 (%n χαρακτήρας): %2</numerusform>
            <numerusform>Γραμμή %1 (%n χαρακτήρες): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Γραμμή %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Word(s) Available</source>
        <translation>
            <numerusform>%n διαθέσιμη λέξη</numerusform>
            <numerusform>%n διαθέσιμες λέξεις</numerusform>
        </translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>Clue - Definition</source>
        <translation>Ένδειξη - Ορισμός</translation>
    </message>
    <message>
        <source>Save Word List changes before proceeding?</source>
        <translation>Να αποθηκευτούν οι αλλαγές της λίστας λέξεων πριν συνεχίσετε;</translation>
    </message>
    <message>
        <source>Word List not opened yet.</source>
        <translation>Η λίστα λέξεων δεν έχει ανοιχτεί ακόμα.</translation>
    </message>
    <message>
        <source>Word List not saved yet.</source>
        <translation>Η λίστα λέξεων δεν έχει αποθηκευτεί ακόμα.</translation>
    </message>
    <message>
        <source>The list holds control characters that a word list file cannot hold.</source>
        <translation>Η λίστα περιέχει χαρακτήρες ελέγχου που δεν χωρούν σε αρχείο λίστας λέξεων.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>γραμμή %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 και %n ακόμα</numerusform>
            <numerusform>%1 και %n ακόμα</numerusform>
        </translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (%2) in %3 does not fit: the format holds only Western European letters (Windows-1252).</source>
        <translation>Ο χαρακτήρας «%1» (%2) δεν χωράει — %3: η μορφή δέχεται μόνο δυτικοευρωπαϊκά γράμματα (Windows-1252).</translation>
    </message>
    <message>
        <source>the topic</source>
        <translation>θέμα</translation>
    </message>
    <message>
        <source>1 character that was not valid UTF-8 was replaced by &quot;�&quot;.</source>
        <translation>1 χαρακτήρας που δεν ήταν έγκυρο UTF-8 αντικαταστάθηκε με «�».</translation>
    </message>
    <message numerus="yes">
        <source>%n characters that were not valid UTF-8 were replaced by &quot;�&quot;.</source>
        <translation>
            <numerusform>%n χαρακτήρας που δεν ήταν έγκυρο UTF-8 αντικαταστάθηκε με «�».</numerusform>
            <numerusform>%n χαρακτήρες που δεν ήταν έγκυρο UTF-8 αντικαταστάθηκαν με «�».</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which a word list cannot be (save it as UTF-8)</source>
        <translation>το αρχείο είναι κείμενο UTF-16, που δεν επιτρέπεται για λίστα λέξεων (αποθηκεύστε το ως UTF-8)</translation>
    </message>
    <message>
        <source>the file is not text (it holds NUL bytes)</source>
        <translation>το αρχείο δεν είναι κείμενο (περιέχει byte NUL)</translation>
    </message>
    <message numerus="yes">
        <source>the file is not text (it holds %n control characters)</source>
        <translation>
            <numerusform>το αρχείο δεν είναι κείμενο (περιέχει %n χαρακτήρα ελέγχου)</numerusform>
            <numerusform>το αρχείο δεν είναι κείμενο (περιέχει %n χαρακτήρες ελέγχου)</numerusform>
        </translation>
    </message>
    <message>
        <source>the topic line</source>
        <translation>γραμμή θέματος</translation>
    </message>
    <message>
        <source>A word list file cannot hold a line break inside an entry: %1.</source>
        <translation>Ένα αρχείο λίστας λέξεων δεν μπορεί να περιέχει αλλαγή γραμμής μέσα σε μια καταχώριση: %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n rows; the format holds at most %1.</source>
        <translation>
            <numerusform>Έχει %n γραμμή· η μορφή δέχεται το πολύ %1.</numerusform>
            <numerusform>Έχει %n γραμμές· η μορφή δέχεται το πολύ %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A double quote in a word or clue does not fit: %1.</source>
        <translation>Τα διπλά εισαγωγικά σε λέξη ή ένδειξη δεν επιτρέπονται: %1.</translation>
    </message>
    <message>
        <source>The format has no place for the Extra Info.</source>
        <translation>Η μορφή δεν έχει θέση για τις πρόσθετες πληροφορίες.</translation>
    </message>
    <message>
        <source>This list cannot be saved in the older .WL format:</source>
        <translation>Αυτή η λίστα δεν μπορεί να αποθηκευτεί στην παλαιότερη μορφή .WL:</translation>
    </message>
    <message>
        <source>Nothing was saved. Save it as a .wlc word list instead.</source>
        <translation>Δεν αποθηκεύτηκε τίποτα. Αποθηκεύστε την καλύτερα ως λίστα λέξεων .wlc.</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>Error - Corrupt Word List File</source>
        <translation>Σφάλμα - Κατεστραμμένο αρχείο λίστας λέξεων</translation>
    </message>
    <message>
        <source>Word List Read Error</source>
        <translation>Σφάλμα ανάγνωσης λίστας λέξεων</translation>
    </message>
</context>
<context>
    <name>lexi::ActivityPage</name>
    <message>
        <source>Bingo</source>
        <translation>Μπίνγκο</translation>
    </message>
    <message>
        <source>Crypto List</source>
        <translation>Κρυπτογραφημένες λέξεις</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank</source>
        <translation>Συμπλήρωση κενών</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Κάρτες μελέτης</translation>
    </message>
    <message>
        <source>Juggle Letters</source>
        <translation>Ανακατεμένα γράμματα</translation>
    </message>
    <message>
        <source>Magic Squares</source>
        <translation>Μαγικά τετράγωνα</translation>
    </message>
    <message>
        <source>Matching Quiz</source>
        <translation>Αντιστοίχιση</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Πολλαπλή επιλογή</translation>
    </message>
    <message>
        <source>Word Search with Clues</source>
        <translation>Κρυπτόλεξο με ενδείξεις</translation>
    </message>
    <message>
        <source>Word Search First Letter</source>
        <translation>Κρυπτόλεξο με πρώτα γράμματα</translation>
    </message>
    <message>
        <source>Word Search with Words</source>
        <translation>Κρυπτόλεξο με λέξεις</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>New|New activity</source>
        <translation>Νέα|Νέα δραστηριότητα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save|Save displayed activity</source>
        <translation>Αποθήκευση|Αποθήκευση της δραστηριότητας που εμφανίζεται</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Copy displayed page to clipboard</source>
        <translation>Αντιγραφή της σελίδας που εμφανίζεται στο πρόχειρο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Αντιγραφή εικόνας</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Αντιγραφή κειμένου</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Δραστηριότητες</translation>
    </message>
    <message>
        <source>Preview and Printing</source>
        <translation>Προεπισκόπηση και εκτύπωση</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Γραμματοσειρά|Γραμματοσειρά δραστηριότητας - για τις ενδείξεις</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Μέγεθος γραμματοσειράς|Μέγεθος γραμματοσειράς δραστηριότητας</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Προηγούμενη σελίδα|Εμφάνιση της προηγούμενης σελίδας</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Επόμενη σελίδα|Εμφάνιση της επόμενης σελίδας</translation>
    </message>
    <message>
        <source>Change Preview Width</source>
        <translation>Αλλαγή πλάτους προεπισκόπησης</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ολόκληρη σελίδα</translation>
    </message>
    <message>
        <source>Whole Page|Show one whole page in the preview</source>
        <translation>Ολόκληρη σελίδα|Εμφάνιση μιας ολόκληρης σελίδας στην προεπισκόπηση</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Εκτύπωση σελίδας</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Διακοπή εκτύπωσης</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Ρυθμίσεις εκτύπωσης</translation>
    </message>
    <message>
        <source>&amp;New Activity</source>
        <translation>&amp;Νέα δραστηριότητα</translation>
    </message>
    <message>
        <source>S&amp;ave Activity...</source>
        <translation>Απο&amp;θήκευση δραστηριότητας...</translation>
    </message>
    <message>
        <source>Copy &amp;Picture</source>
        <translation>Αντιγρα&amp;φή εικόνας</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>Αντιγραφή κειμέν&amp;ου</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>Προηγούμενη σελί&amp;δα</translation>
    </message>
    <message>
        <source>Ne&amp;xt Page</source>
        <translation>Επόμεν&amp;η σελίδα</translation>
    </message>
    <message>
        <source>Change Preview Wi&amp;dth</source>
        <translation>Αλλαγή πλάτους προεπ&amp;ισκόπησης</translation>
    </message>
    <message>
        <source>&amp;Whole Page</source>
        <translation>Ολό&amp;κληρη σελίδα</translation>
    </message>
    <message>
        <source>Print Pa&amp;ge</source>
        <translation>Εκτύπ&amp;ωση σελίδας</translation>
    </message>
    <message>
        <source>Print Set&amp;Up</source>
        <translation>Ρ&amp;υθμίσεις εκτύπωσης</translation>
    </message>
    <message>
        <source>Activity &amp;Help</source>
        <translation>&amp;Βοήθεια για τη δραστηριότητα</translation>
    </message>
</context>
<context>
    <name>lexi::FindDialog</name>
    <message>
        <source>Replace text</source>
        <translation>Αντικατάσταση κειμένου</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Εύρεση κειμένου</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Κείμενο για εύρεση</translation>
    </message>
    <message>
        <source>Text to replace</source>
        <translation>Κείμενο αντικατάστασης</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Κατεύθυνση</translation>
    </message>
    <message>
        <source>Forward (top to bottom)</source>
        <translation>Προς τα εμπρός (από πάνω προς τα κάτω)</translation>
    </message>
    <message>
        <source>Forward (left to right)</source>
        <translation>Προς τα εμπρός (από αριστερά προς τα δεξιά)</translation>
    </message>
    <message>
        <source>Backward (bottom to top)</source>
        <translation>Προς τα πίσω (από κάτω προς τα πάνω)</translation>
    </message>
    <message>
        <source>Backward (right to left)</source>
        <translation>Προς τα πίσω (από δεξιά προς τα αριστερά)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Εμβέλεια</translation>
    </message>
    <message>
        <source>All cells</source>
        <translation>Όλα τα κελιά</translation>
    </message>
    <message>
        <source>Current row only</source>
        <translation>Μόνο η τρέχουσα γραμμή</translation>
    </message>
    <message>
        <source>Current column only</source>
        <translation>Μόνο η τρέχουσα στήλη</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Μόνο &amp;ολόκληρες λέξεις</translation>
    </message>
    <message>
        <source>&amp;Match from first char</source>
        <translation>Ταίριασμα από τον &amp;πρώτο χαρακτήρα</translation>
    </message>
    <message>
        <source>&amp;Ignore HTML tags</source>
        <translation>Παράβλεψη &amp;ετικετών HTML</translation>
    </message>
    <message>
        <source>&amp;Find in fixed cells</source>
        <translation>Αναζήτηση σε &amp;σταθερά κελιά</translation>
    </message>
    <message>
        <source>Match with &amp;wildcards</source>
        <translation>Με &amp;χαρακτήρες μπαλαντέρ</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>Επι&amp;βεβαίωση κατά την αντικατάσταση</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>lexi::HelpWindow</name>
    <message>
        <source>Lexiforge Help</source>
        <translation>Βοήθεια του Lexiforge</translation>
    </message>
</context>
<context>
    <name>lexi::InstructionModel</name>
    <message>
        <source>No</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>English Title</source>
        <translation>Αγγλικός τίτλος</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Οδηγία</translation>
    </message>
</context>
<context>
    <name>lexi::OptionsPanelWidget</name>
    <message>
        <source>Margins in Inches</source>
        <translation>Περιθώρια σε ίντσες</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Αποθήκευση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Save all settings, the activity options among them</source>
        <translation>Αποθήκευση όλων των ρυθμίσεων, μαζί με τις επιλογές των δραστηριοτήτων</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Help on the activity shown</source>
        <translation>Βοήθεια για τη δραστηριότητα που εμφανίζεται</translation>
    </message>
    <message>
        <source>Multiple Forms</source>
        <translation>Πολλές παραλλαγές</translation>
    </message>
    <message>
        <source>Print several newly made forms of the activity</source>
        <translation>Εκτύπωση πολλών νέων παραλλαγών της δραστηριότητας</translation>
    </message>
    <message>
        <source>Cards per Page</source>
        <translation>Κάρτες ανά σελίδα</translation>
    </message>
    <message>
        <source>One Card</source>
        <translation>Μία κάρτα</translation>
    </message>
    <message>
        <source>Two Cards</source>
        <translation>Δύο κάρτες</translation>
    </message>
    <message>
        <source>Include Free Space</source>
        <translation>Με ελεύθερο τετράγωνο</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Σελίδες:</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Πάχος γραμμών</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Μαθητή</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Εκπαιδευτικού</translation>
    </message>
    <message>
        <source>Both Copies</source>
        <translation>Και τα δύο αντίτυπα</translation>
    </message>
    <message>
        <source>Shrink to 1 Page</source>
        <translation>Σμίκρυνση σε 1 σελίδα</translation>
    </message>
    <message>
        <source>Full Head Spacing</source>
        <translation>Πλήρη διάστιχα επικεφαλίδας</translation>
    </message>
    <message>
        <source>Remove Directions</source>
        <translation>Χωρίς οδηγίες</translation>
    </message>
    <message>
        <source>Full Body Spacing</source>
        <translation>Πλήρη διάστιχα κειμένου</translation>
    </message>
    <message>
        <source>Use with Clues</source>
        <translation>Με ενδείξεις</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Μέγ. λέξεις</translation>
    </message>
    <message>
        <source>Gutter Width</source>
        <translation>Απόσταση στηλών</translation>
    </message>
    <message>
        <source>Help Letters</source>
        <translation>Βοηθητικά γράμματα</translation>
    </message>
    <message>
        <source>Extra Clues</source>
        <translation>Επιπλέον ενδείξεις</translation>
    </message>
    <message>
        <source>Clue Columns</source>
        <translation>Στήλες ενδείξεων</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Επιλογές εκτύπωσης</translation>
    </message>
    <message>
        <source>Words/Clues</source>
        <translation>Λέξεις/Ενδείξεις</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Λέξεις</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Ενδείξεις</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Διπλής όψης</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Χωρίς γραμμές</translation>
    </message>
    <message>
        <source>Remove Extra Info</source>
        <translation>Χωρίς πρόσθετες πληροφορίες</translation>
    </message>
    <message>
        <source>Flash Rows</source>
        <translation>Σειρές καρτών</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>Παραλλαγές:</translation>
    </message>
    <message>
        <source>Reverse Spelling</source>
        <translation>Ανάποδη γραφή</translation>
    </message>
    <message>
        <source>Grid Font Size</source>
        <translation>Μέγεθος γραμματοσειράς πλέγματος</translation>
    </message>
    <message>
        <source>Tot.Columns</source>
        <translation>Σύν. στηλών</translation>
    </message>
    <message>
        <source>Total Rows</source>
        <translation>Σύνολο γραμμών</translation>
    </message>
    <message>
        <source>Hidden Phrase</source>
        <translation>Κρυμμένη φράση</translation>
    </message>
    <message>
        <source>A phrase hidden in the grid at the next build</source>
        <translation>Μια φράση που θα κρυφτεί στο πλέγμα στην επόμενη δημιουργία του</translation>
    </message>
</context>
<context>
    <name>lexi::PageSetupDialog</name>
    <message>
        <source>Print SetUp</source>
        <translation>Ρυθμίσεις εκτύπωσης</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Εκτυπωτής:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;Μέγεθος χαρτιού:</translation>
    </message>
    <message>
        <source>Margins are set on the activities page, under &quot;Margins in Inches&quot;.</source>
        <translation>Τα περιθώρια ορίζονται στη σελίδα των δραστηριοτήτων, στην ενότητα «Περιθώρια σε ίντσες».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>lexi::PrintStyleBox</name>
    <message>
        <source>Print style</source>
        <translation>Στυλ εκτύπωσης</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Μεγάλα γράμματα</translation>
    </message>
    <message>
        <source>Dyslexia-friendly</source>
        <translation>Φιλικό για δυσλεξία</translation>
    </message>
    <message>
        <source>How the activity pages are printed, exported and previewed</source>
        <translation>Πώς εκτυπώνονται, εξάγονται και εμφανίζονται στην προεπισκόπηση οι σελίδες των δραστηριοτήτων</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Πεζά γράμματα</translation>
    </message>
    <message>
        <source>Word search grids, juggled letters, crypto and first letters in lower case</source>
        <translation>Πλέγματα κρυπτόλεξων, ανακατεμένα γράμματα, κρυπτογραφημένες λέξεις και πρώτα γράμματα με πεζά</translation>
    </message>
</context>
<context>
    <name>lexi::SpellDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Ορθογραφικός έλεγχος</translation>
    </message>
    <message>
        <source>Not in Dictionary:</source>
        <translation>Δεν υπάρχει στο λεξικό:</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Αλλαγή σε:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Παράβλεψη</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Παράβλεψη ό&amp;λων</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Αλλαγή</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>Αλλα&amp;γή όλων</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Προσ&amp;θήκη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Προτάσεις:</translation>
    </message>
</context>
<context>
    <name>lexi::TLangForm</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;New Word List</source>
        <translation>&amp;Νέα λίστα λέξεων</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Άν&amp;οιγμα...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Εισαγωγή</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Συγχώνευση...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Αποθήκευση &amp;ως...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Print Word &amp;List</source>
        <translation>Εκτύπωση &amp;λίστας λέξεων</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Ρύθμιση εκτυπωτή</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Επεξεργασία λίστας λέξεων</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Ορθογραφικός έλεγχος</translation>
    </message>
    <message>
        <source>&amp;Manipulate Words &amp;&amp; Clues...</source>
        <translation>&amp;Τροποποίηση λέξεων και ενδείξεων...</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;Δραστηριότητα</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Προτιμήσεις</translation>
    </message>
    <message>
        <source>&amp;Instruction Text</source>
        <translation>&amp;Κείμενα οδηγιών</translation>
    </message>
    <message>
        <source>&amp;Save All Settings</source>
        <translation>&amp;Αποθήκευση όλων των ρυθμίσεων</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Show Tips</source>
        <translation>Εμφάνιση συμβουλών</translation>
    </message>
    <message>
        <source>Check Current Version</source>
        <translation>Έλεγχος τρέχουσας έκδοσης</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Πληροφορίες παραγγελίας</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποιήθηκε</translation>
    </message>
    <message>
        <source>The word list has changes that are not saved</source>
        <translation>Η λίστα λέξεων έχει αλλαγές που δεν έχουν αποθηκευτεί</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Vocabulary activities for the classroom:&lt;br&gt;bingo cards, crypto lists, fill-in-the-blank, flash cards, juggle letters,&lt;br&gt;magic squares, matching and multiple-choice quizzes and word searches.&lt;br&gt;&lt;br&gt;ORVANE Computing</source>
        <translation>Έκδοση %1&lt;br&gt;Δραστηριότητες λεξιλογίου για την τάξη:&lt;br&gt;κάρτες μπίνγκο, κρυπτογραφημένες λέξεις, συμπλήρωση κενών, κάρτες μελέτης, ανακατεμένα γράμματα,&lt;br&gt;μαγικά τετράγωνα, κουίζ αντιστοίχισης και πολλαπλής επιλογής και κρυπτόλεξα.&lt;br&gt;&lt;br&gt;ORVANE Computing</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Καλώς ήρθατε</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Order Information&lt;/h2&gt;&lt;p&gt;Lexiforge is made by ORVANE Computing. For licences for a school or a district, site licences and the other programs of the Orvane series, see the project&apos;s web page (Help | Check Current Version).&lt;/p&gt;&lt;p&gt;Please quote the program name LEXIFORGE and the version number shown on the Welcome page with every order.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Πληροφορίες παραγγελίας&lt;/h2&gt;&lt;p&gt;Το Lexiforge δημιουργείται από την ORVANE Computing. Για άδειες χρήσης για ένα σχολείο ή μια εκπαιδευτική περιφέρεια, άδειες χρήσης για ολόκληρο ίδρυμα και τα άλλα προγράμματα της σειράς Orvane, δείτε την ιστοσελίδα του έργου (Βοήθεια | Έλεγχος τρέχουσας έκδοσης).&lt;/p&gt;&lt;p&gt;Σε κάθε παραγγελία αναφέρετε το όνομα του προγράμματος LEXIFORGE και τον αριθμό έκδοσης που εμφανίζεται στη σελίδα «Καλώς ήρθατε».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order Info</source>
        <translation>Παραγγελία</translation>
    </message>
    <message>
        <source>Print Act</source>
        <translation>Εκτύπωση δραστηριοτήτων</translation>
    </message>
    <message>
        <source>%1 Helpful Tips</source>
        <translation>Χρήσιμες συμβουλές του %1</translation>
    </message>
    <message>
        <source>Are you connected to the Internet?</source>
        <translation>Είστε συνδεδεμένοι στο Διαδίκτυο;</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (λείπει)</translation>
    </message>
    <message>
        <source>%1 can no longer be found: choose it to remove it</source>
        <translation>Το %1 δεν βρίσκεται πια: επιλέξτε το για να το αφαιρέσετε</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Αποθήκευση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Activity Heading</source>
        <translation>Επικεφαλίδα δραστηριότητας</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενική</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Σχολική</translation>
    </message>
    <message>
        <source>Teacher&apos;s Name</source>
        <translation>Όνομα εκπαιδευτικού</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>Κείμενο επικεφαλίδας</translation>
    </message>
    <message>
        <source>Line 1 - Left Side</source>
        <translation>Γραμμή 1 - Αριστερά</translation>
    </message>
    <message>
        <source>Line 1 - Right Side</source>
        <translation>Γραμμή 1 - Δεξιά</translation>
    </message>
    <message>
        <source>Line 2 - Right Side</source>
        <translation>Γραμμή 2 - Δεξιά</translation>
    </message>
    <message>
        <source>Word List Folder Location</source>
        <translation>Θέση φακέλου λιστών λέξεων</translation>
    </message>
    <message>
        <source>Select Default Folder</source>
        <translation>Επιλογή προεπιλεγμένου φακέλου</translation>
    </message>
    <message>
        <source>Activity Settings</source>
        <translation>Ρυθμίσεις δραστηριοτήτων</translation>
    </message>
    <message>
        <source>Capitalize Entered Words</source>
        <translation>Κεφαλαία στις λέξεις που πληκτρολογούνται</translation>
    </message>
    <message>
        <source>Allow Duplicate Words</source>
        <translation>Να επιτρέπονται διπλές λέξεις</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge never changes the case of the words you type.</source>
        <translation>Διατηρείται για τα άλλα προγράμματα που μοιράζονται το αρχείο ρυθμίσεων: το Lexiforge δεν αλλάζει ποτέ τα πεζά-κεφαλαία των λέξεων που πληκτρολογείτε.</translation>
    </message>
    <message>
        <source>Kept for the other programs that share the settings file: Lexiforge keeps every word you type, repeated words too.</source>
        <translation>Διατηρείται για τα άλλα προγράμματα που μοιράζονται το αρχείο ρυθμίσεων: το Lexiforge κρατά κάθε λέξη που πληκτρολογείτε, ακόμα και τις επαναλαμβανόμενες.</translation>
    </message>
    <message>
        <source>Ignore Missing Clues</source>
        <translation>Παράβλεψη ενδείξεων που λείπουν</translation>
    </message>
    <message>
        <source>Save Settings on Exit</source>
        <translation>Αποθήκευση ρυθμίσεων κατά την έξοδο</translation>
    </message>
    <message>
        <source>Review Printer SetUp Once</source>
        <translation>Έλεγχος ρύθμισης εκτυπωτή μία φορά</translation>
    </message>
    <message>
        <source>Always Check Printer SetUp</source>
        <translation>Πάντα έλεγχος ρύθμισης εκτυπωτή</translation>
    </message>
    <message>
        <source>Use Activity Type with Heading</source>
        <translation>Τύπος δραστηριότητας στην επικεφαλίδα</translation>
    </message>
    <message>
        <source>Print Teacher Key with Red</source>
        <translation>Εκτύπωση λύσεων εκπαιδευτικού με κόκκινο</translation>
    </message>
    <message>
        <source>Display Printer Margins as Guide</source>
        <translation>Εμφάνιση περιθωρίων εκτυπωτή ως οδηγών</translation>
    </message>
    <message>
        <source>Remember Last Screen Location</source>
        <translation>Απομνημόνευση τελευταίας θέσης στην οθόνη</translation>
    </message>
    <message>
        <source>Show Tips at Program Start</source>
        <translation>Εμφάνιση συμβουλών κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Display All Program Pop-Up Hints</source>
        <translation>Εμφάνιση όλων των αναδυόμενων υποδείξεων</translation>
    </message>
    <message>
        <source>Hint Delay (tenths of a second)</source>
        <translation>Καθυστέρηση υπόδειξης (δέκατα του δευτερολέπτου)</translation>
    </message>
    <message>
        <source>JPG Graphic Quality (30-100%)</source>
        <translation>Ποιότητα γραφικών JPG (30-100%)</translation>
    </message>
    <message>
        <source>Print Style</source>
        <translation>Στυλ εκτύπωσης</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Γλώσσα προγράμματος</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Γλώσσα συστήματος</translation>
    </message>
    <message>
        <source>The program language changes the next time Lexiforge starts.</source>
        <translation>Η γλώσσα του προγράμματος αλλάζει την επόμενη φορά που θα ξεκινήσει το Lexiforge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Οδηγίες</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save|Save Activity Instructions</source>
        <translation>Αποθήκευση|Αποθήκευση οδηγιών δραστηριοτήτων</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Ορθογραφικός έλεγχος</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Activity Instructions</source>
        <translation>Ορθογραφικός έλεγχος|Ορθογραφικός έλεγχος οδηγιών δραστηριοτήτων</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Ειδικοί χαρακτήρες</translation>
    </message>
    <message>
        <source>Special Characters|Insert Special Characters at Current Cursor Position</source>
        <translation>Ειδικοί χαρακτήρες|Εισαγωγή ειδικών χαρακτήρων στη θέση του δρομέα</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Λίστα λέξεων</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>New|New Word List Clear Grid</source>
        <translation>Νέα|Νέα λίστα λέξεων - καθαρισμός πίνακα</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Open|Open existing Orvane Word List</source>
        <translation>Άνοιγμα|Άνοιγμα υπάρχουσας λίστας λέξεων Orvane</translation>
    </message>
    <message>
        <source>Save|Save displayed Orvane Word List</source>
        <translation>Αποθήκευση|Αποθήκευση της λίστας λέξεων Orvane που εμφανίζεται</translation>
    </message>
    <message>
        <source>Print SetUp</source>
        <translation>Ρυθμίσεις εκτύπωσης</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste to Clipboard</source>
        <translation>Επικόλληση από το πρόχειρο</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>UnDo|UnDo Editing Changes</source>
        <translation>Αναίρεση|Αναίρεση αλλαγών επεξεργασίας</translation>
    </message>
    <message>
        <source>ReDo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>ReDo Editing Change</source>
        <translation>Επανάληψη αλλαγής επεξεργασίας</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Εύρεση και αντικατάσταση</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Ορθογραφία</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Words and Clues</source>
        <translation>Ορθογραφικός έλεγχος|Ορθογραφικός έλεγχος λέξεων και ενδείξεων</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete word &amp; clue|Delete Word &amp; Clue in Current Row</source>
        <translation>Διαγραφή λέξης και ένδειξης|Διαγραφή λέξης και ένδειξης στην τρέχουσα γραμμή</translation>
    </message>
    <message>
        <source>Manipulate</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Manipulate Words &amp; Clues</source>
        <translation>Τροποποίηση λέξεων και ενδείξεων</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Ειδικοί χαρακτήρες</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Συγχώνευση</translation>
    </message>
    <message>
        <source>Merge|Merge New Word List into Displayed Word List</source>
        <translation>Συγχώνευση|Συγχώνευση άλλης λίστας λέξεων στη λίστα που εμφανίζεται</translation>
    </message>
    <message>
        <source>Word List Help</source>
        <translation>Βοήθεια για τη λίστα λέξεων</translation>
    </message>
    <message>
        <source>Go To Activities</source>
        <translation>Μετάβαση στις δραστηριότητες</translation>
    </message>
    <message>
        <source>Create Activities from this word list</source>
        <translation>Δημιουργία δραστηριοτήτων από αυτή τη λίστα λέξεων</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Θέμα:</translation>
    </message>
    <message>
        <source>Extra Info:</source>
        <translation>Πρόσθετες πληροφορίες:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Γλώσσα:</translation>
    </message>
    <message>
        <source>The word list print preview appears here.</source>
        <translation>Εδώ εμφανίζεται η προεπισκόπηση εκτύπωσης της λίστας λέξεων.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Λίστες λέξεων</translation>
    </message>
    <message>
        <source>No more occurences of text %1</source>
        <translation>Δεν υπάρχουν άλλες εμφανίσεις του κειμένου %1</translation>
    </message>
    <message>
        <source>Could not find text</source>
        <translation>Το κείμενο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Replace this occurence ?</source>
        <translation>Να αντικατασταθεί αυτή η εμφάνιση;</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>The language of the program&apos;s window, from its next start</source>
        <translation>Η γλώσσα του παραθύρου του προγράμματος, από την επόμενη εκκίνηση</translation>
    </message>
    <message>
        <source>Language of the list: its spelling check and printed texts</source>
        <translation>Γλώσσα της λίστας: ο ορθογραφικός έλεγχος και τα έντυπα κείμενά της</translation>
    </message>
</context>
<context>
    <name>lexi::TManipulateDlg</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>lexi::TipDialog</name>
    <message>
        <source>Type a word in the Word column and its definition in the Clue - Definition column; Tab moves to the next cell.</source>
        <translation>Πληκτρολογήστε μια λέξη στη στήλη «Λέξη» και τον ορισμό της στη στήλη «Ένδειξη - Ορισμός»· το Tab μετακινεί στο επόμενο κελί.</translation>
    </message>
    <message>
        <source>Press Go To Activities to turn your word list into bingo cards, quizzes and word searches.</source>
        <translation>Πατήστε «Μετάβαση στις δραστηριότητες» για να μετατρέψετε τη λίστα λέξεων σε κάρτες μπίνγκο, κουίζ και κρυπτόλεξα.</translation>
    </message>
    <message>
        <source>Every activity has a teacher&apos;s answer key: choose Teacher or Both Copies before you print.</source>
        <translation>Κάθε δραστηριότητα έχει λύσεις για τον εκπαιδευτικό: επιλέξτε «Εκπαιδευτικού» ή «Και τα δύο αντίτυπα» πριν εκτυπώσετε.</translation>
    </message>
    <message>
        <source>Use Multiple Forms to print many different bingo cards or word searches at once.</source>
        <translation>Με τις «Πολλές παραλλαγές» εκτυπώνετε μονομιάς πολλές διαφορετικές κάρτες μπίνγκο ή κρυπτόλεξα.</translation>
    </message>
    <message>
        <source>The Manipulate button sorts your words alphabetically or by length, changes their case, or shuffles them.</source>
        <translation>Το κουμπί «Τροποποίηση» ταξινομεί τις λέξεις αλφαβητικά ή κατά μήκος, αλλάζει τα πεζά-κεφαλαία τους ή τις ανακατεύει.</translation>
    </message>
    <message>
        <source>Special Characters inserts accented letters such as é or ñ at the cursor.</source>
        <translation>Οι «Ειδικοί χαρακτήρες» εισάγουν τονισμένα γράμματα, όπως é ή ñ, στη θέση του δρομέα.</translation>
    </message>
    <message>
        <source>Reword or translate every text an activity prints on the Instructions page.</source>
        <translation>Στη σελίδα «Οδηγίες» μπορείτε να αναδιατυπώσετε ή να μεταφράσετε κάθε κείμενο που εκτυπώνει μια δραστηριότητα.</translation>
    </message>
    <message>
        <source>Save a word list with the extension .htm to get a web page of your list.</source>
        <translation>Αποθηκεύστε μια λίστα λέξεων με την επέκταση .htm για να πάρετε μια ιστοσελίδα με τη λίστα σας.</translation>
    </message>
    <message>
        <source>Import reads any text file with one word, a comma and its clue on each line.</source>
        <translation>Η «Εισαγωγή» διαβάζει οποιοδήποτε αρχείο κειμένου έχει σε κάθε γραμμή μια λέξη, ένα κόμμα και την ένδειξή της.</translation>
    </message>
    <message>
        <source>Merge adds the words of another list that are not yet in yours.</source>
        <translation>Η «Συγχώνευση» προσθέτει τις λέξεις μιας άλλης λίστας που δεν υπάρχουν ακόμα στη δική σας.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Did you know...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Το ξέρατε ότι...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Show this dialog box next time</source>
        <translation>&amp;Εμφάνιση αυτού του παραθύρου την επόμενη φορά</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Επόμενη &amp;συμβουλή</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>lexi::WordGridModel</name>
    <message>
        <source>Edit cell</source>
        <translation>Επεξεργασία κελιού</translation>
    </message>
</context>
<context>
    <name>lexi::WordListPrintPage</name>
    <message>
        <source>Word List Printing</source>
        <translation>Εκτύπωση λίστας λέξεων</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Εκτύπωση σελίδας</translation>
    </message>
    <message>
        <source>Abort Printing</source>
        <translation>Διακοπή εκτύπωσης</translation>
    </message>
    <message>
        <source>Preview Width</source>
        <translation>Πλάτος προεπισκόπησης</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Previous Page|Display previous page</source>
        <translation>Προηγούμενη σελίδα|Εμφάνιση της προηγούμενης σελίδας</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Next Page|Display next page</source>
        <translation>Επόμενη σελίδα|Εμφάνιση της επόμενης σελίδας</translation>
    </message>
    <message>
        <source>Font Name|Activity font name - for clues</source>
        <translation>Γραμματοσειρά|Γραμματοσειρά δραστηριότητας - για τις ενδείξεις</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Font Size|Activity font size</source>
        <translation>Μέγεθος γραμματοσειράς|Μέγεθος γραμματοσειράς δραστηριότητας</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Επεξεργασία λίστας λέξεων</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
</context>
</TS>
