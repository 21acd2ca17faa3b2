<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GameShortcuts</name>
    <message>
        <source>Draw new players (%1)</source>
        <extracomment>%1 is the shortcut, as in &quot;Ctrl+N&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over with the same players (%1)</source>
        <extracomment>%1 is the shortcut, as in &quot;F5&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>H shows a hint here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuzzleTexts</name>
    <message>
        <source>Match %1: Player %2 over Player %3</source>
        <extracomment>The player&apos;s match in the log: its number, the winner, the loser.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match %1:  Player %2 over  Player %3</source>
        <extracomment>The program&apos;s match in the log. Its wider spacing sets it apart from the player&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form 4 sorted lists of 2 players each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form 2 sorted lists of 4 players each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form final sorted list of 8 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking complete with minimum # of Matches!
Good job!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK, but I&apos;m sure you can do better, try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking completed in under 20 gemaes
But I can do it in %1!</source>
        <extracomment>%1 is the program&apos;s own number of matches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ranking is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 orders still fit the results: at least 1 more match. Try %2 against %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 orders still fit the results: at least %2 more matches. Try %3 against %4.</source>
        <extracomment>%1 orders are left, %2 more matches at least, then the two players to try.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program ranks the players itself and logs its matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears this attempt; the players keep their order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws a new order of the players and starts again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known ranks row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current: %1. Picked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known Ranks </source>
        <extracomment>Over the board of partial rankings, followed by &quot;High to low&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High to low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches</source>
        <extracomment>After the count of matches played.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 tennis players must be ranked playing less than 
20 matches.  You may assume that  if player A 
defeats player B and player B defeats player C, 
then player A would defeat player C even though 
they do not actually play the match. 

Select a player from each row below to define 
each match.   The grids at right will display partial 
rankings based on matches played</source>
        <extracomment>The instructions: nine lines in a box 289 pixels wide. Keep the lines short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>The buttons are 89 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New  players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quillory  ·  rank eight players in under 20 matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
