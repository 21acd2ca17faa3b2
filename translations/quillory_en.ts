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
</context>
</TS>
