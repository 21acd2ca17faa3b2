<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PuzzleTexts</name>
    <message numerus="yes">
        <source>%1 rankings are still possible: best play needs at most %n more matches. Try %2 against %3.</source>
        <extracomment>%1 rankings are left; best play needs at most %n more matches whatever the hidden order; then the two players of a match that keeps that.</extracomment>
        <translation>
            <numerusform>%1 rankings are still possible: best play needs at most %n more match. Try %2 against %3.</numerusform>
            <numerusform>%1 rankings are still possible: best play needs at most %n more matches. Try %2 against %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cost %n matches (better: %1 against %2)</source>
        <extracomment>Of a match in a game&apos;s review: it made best play need %n more matches, and %1 against %2 would not have.</extracomment>
        <translation>
            <numerusform>cost %n match (better: %1 against %2)</numerusform>
            <numerusform>cost %n matches (better: %1 against %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n best</source>
        <extracomment>Of a game&apos;s review: how many of its matches were best play.</extracomment>
        <translation>
            <numerusform>%n best</numerusform>
            <numerusform>%n best</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cost a match</source>
        <extracomment>Of a game&apos;s review: how many of its matches cost a match each.</extracomment>
        <translation>
            <numerusform>%n cost a match</numerusform>
            <numerusform>%n cost a match</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n taught nothing</source>
        <extracomment>Of a game&apos;s review: how many of its matches had a result known already.</extracomment>
        <translation>
            <numerusform>%n taught nothing</numerusform>
            <numerusform>%n taught nothing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches: %1. Best play needs at most %2.</source>
        <extracomment>A game&apos;s review: %n matches played, %1 how they went (&quot;14 best, 2 cost a match&quot;), %2 the matches best play needs at most from the start.</extracomment>
        <translation>
            <numerusform>%n match: %1. Best play needs at most %2.</numerusform>
            <numerusform>%n matches: %1. Best play needs at most %2.</numerusform>
        </translation>
    </message>
</context>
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
        <extracomment>After the verdict: the game&apos;s number, its matches, the program&apos;s count for the same order, then the best and the average of the games that count.</extracomment>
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
    <message numerus="yes">
        <source>Game %1: %n matches on players already seen; it does not count for your best.</source>
        <extracomment>After the verdict of a later attempt on the same hidden order: %1 is the game&apos;s number.</extracomment>
        <translation>
            <numerusform>Game %1: %n match on players already seen; it does not count for your best.</numerusform>
            <numerusform>Game %1: %n matches on players already seen; it does not count for your best.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game %1: %n matches with the hint&apos;s help; it does not count for your best.</source>
        <extracomment>After the verdict of a game in which a hint was shown: %1 is the game&apos;s number.</extracomment>
        <translation>
            <numerusform>Game %1: %n match with the hint&apos;s help; it does not count for your best.</numerusform>
            <numerusform>Game %1: %n matches with the hint&apos;s help; it does not count for your best.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no game %1: the records keep %n games.</source>
        <extracomment>%1 is the game asked for (1 for the oldest), %n how many games the records keep.</extracomment>
        <translation>            <numerusform>There is no game %1: the records keep %n game.</numerusform>            <numerusform>There is no game %1: the records keep %n games.</numerusform>        </translation>
    </message>
    <message numerus="yes">
        <source>Game %1 on %2 at %3 UTC: %n matches, the program needed %4.</source>
        <extracomment>The first line of a game&apos;s review: its number in the records, the date and time (UTC) it was kept, its matches and the program&apos;s count.</extracomment>
        <translation>            <numerusform>Game %1 on %2 at %3 UTC: %n match, the program needed %4.</numerusform>            <numerusform>Game %1 on %2 at %3 UTC: %n matches, the program needed %4.</numerusform>        </translation>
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
<context>
    <name>ReviewChart</name>
    <message numerus="yes">
        <source>On a log scale: 40320 rankings at the start, %1 after the last of %n matches; best play needs at most %2.</source>
        <extracomment>What a screen reader hears of the chart: the rankings left after the last of %n matches, and best play&apos;s number of matches.</extracomment>
        <translation>
            <numerusform>On a log scale: 40320 rankings at the start, %1 after the one match; best play needs at most %2.</numerusform>
            <numerusform>On a log scale: 40320 rankings at the start, %1 after the last of %n matches; best play needs at most %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best play: %n matches</source>
        <translation>
            <numerusform>Best play: %n match</numerusform>
            <numerusform>Best play: %n matches</numerusform>
        </translation>
    </message>
</context>
</TS>
