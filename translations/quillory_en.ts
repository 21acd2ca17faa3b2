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
