<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RecordTexts</name>
    <message numerus="yes">
        <source>Given up after %n matches.</source>
        <translation>
            <numerusform>Given up after %n match.</numerusform>
            <numerusform>Given up after %n matches.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game %1: %n matches, the program needed %2. Best %3, average %4.</source>
        <extracomment>After the verdict: the game&apos;s number, its matches, the program&apos;s count for the same order, then the best and the average of all finished games.</extracomment>
        <translation>
            <numerusform>Game %1: %n match, the program needed %2. Best %3, average %4.</numerusform>
            <numerusform>Game %1: %n matches, the program needed %2. Best %3, average %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches, the program needed %1, recorded; the figures cannot be read: %2.</source>
        <extracomment>%1 is the program&apos;s count, %2 why the records cannot be read.</extracomment>
        <translation>
            <numerusform>%n match, the program needed %1, recorded; the figures cannot be read: %2.</numerusform>
            <numerusform>%n matches, the program needed %1, recorded; the figures cannot be read: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Given up after %n matches, not recorded: %1.</source>
        <extracomment>%1 is why the game could not be written to the records.</extracomment>
        <translation>
            <numerusform>Given up after %n match, not recorded: %1.</numerusform>
            <numerusform>Given up after %n matches, not recorded: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches, the program needed %1, not recorded: %2.</source>
        <extracomment>%1 is the program&apos;s count, %2 why the game could not be written to the records.</extracomment>
        <translation>
            <numerusform>%n match, the program needed %1, not recorded: %2.</numerusform>
            <numerusform>%n matches, the program needed %1, not recorded: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best: %n matches</source>
        <translation>
            <numerusform>Best: %n match</numerusform>
            <numerusform>Best: %n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of %1 set aside in %2.</source>
        <extracomment>%1 is the records file, %2 the file beside it that keeps the damaged lines.</extracomment>
        <translation>
            <numerusform>%n damaged line of %1 set aside in %2.</numerusform>
            <numerusform>%n damaged lines of %1 set aside in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the records skipped: %1.</source>
        <translation>
            <numerusform>%n damaged line of the records skipped: %1.</numerusform>
            <numerusform>%n damaged lines of the records skipped: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of %1 left out of the figures.</source>
        <extracomment>Printed by a command that only reads the records (quillory --statistics).</extracomment>
        <translation>
            <numerusform>%n damaged line of %1 left out of the figures.</numerusform>
            <numerusform>%n damaged lines of %1 left out of the figures.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message numerus="yes">
        <source>%n or more matches: %1 of your games, %2 of the program&apos;s.</source>
        <translation>
            <numerusform>%n or more matches: %1 of your games, %2 of the program&apos;s.</numerusform>
            <numerusform>%n or more matches: %1 of your games, %2 of the program&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches: %1 of your games, %2 of the program&apos;s.</source>
        <translation>
            <numerusform>%n match: %1 of your games, %2 of the program&apos;s.</numerusform>
            <numerusform>%n matches: %1 of your games, %2 of the program&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n or more matches</source>
        <translation>
            <numerusform>%n or more matches</numerusform>
            <numerusform>%n or more matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
</context>
</TS>
