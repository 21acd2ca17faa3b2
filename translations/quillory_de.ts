<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>The program ranks the players itself and logs its matches</source>
        <translation>Das Programm ordnet die Spieler selbst und protokolliert seine Matches</translation>
    </message>
    <message>
        <source>Clears this attempt; the players keep their order</source>
        <translation>Löscht diesen Versuch; die Spieler behalten ihre Rangfolge</translation>
    </message>
    <message>
        <source>Draws a new order of the players and starts again</source>
        <translation>Lost eine neue Rangfolge der Spieler aus und beginnt von vorn</translation>
    </message>
    <message>
        <source>Match log</source>
        <translation>Matchprotokoll</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Known ranks row %1</source>
        <translation>Bekannte Rangfolge, Reihe %1</translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation>Gespielte Matches</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Current: %1. Picked: %2</source>
        <translation>Aktuell: %1. Gewählt: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Reihe %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>GameShortcuts</name>
    <message>
        <source>Draw new players (%1)</source>
        <extracomment>%1 is the shortcut, as in &quot;Ctrl+N&quot;.</extracomment>
        <translation>Neue Spieler auslosen (%1)</translation>
    </message>
    <message>
        <source>Start over with the same players (%1)</source>
        <extracomment>%1 is the shortcut, as in &quot;F5&quot;.</extracomment>
        <translation>Mit denselben Spielern neu beginnen (%1)</translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>H shows a hint here</source>
        <translation>H zeigt hier einen Tipp</translation>
    </message>
</context>
<context>
    <name>PuzzleTexts</name>
    <message>
        <source>Match %1: Player %2 over Player %3</source>
        <extracomment>The player&apos;s match in the log: its number, the winner, the loser.</extracomment>
        <translation>Match %1: %2 schlägt %3</translation>
    </message>
    <message>
        <source>Match %1:  Player %2 over  Player %3</source>
        <extracomment>The program&apos;s match in the log. Its wider spacing sets it apart from the player&apos;s.</extracomment>
        <translation>Match %1:  %2 schlägt  %3</translation>
    </message>
    <message>
        <source>Form 4 sorted lists of 2 players each</source>
        <translation>4 sortierte Listen zu je 2 Spielern</translation>
    </message>
    <message>
        <source>Form 2 sorted lists of 4 players each</source>
        <translation>2 sortierte Listen zu je 4 Spielern</translation>
    </message>
    <message>
        <source>Form final sorted list of 8 players</source>
        <translation>Sortierte Gesamtliste der 8 Spieler</translation>
    </message>
    <message>
        <source>Ranking complete with minimum # of Matches!
Good job!!</source>
        <translation>Rangfolge komplett, mit der kleinsten Zahl an Matches!
Gut gemacht!!</translation>
    </message>
    <message>
        <source>OK, but I&apos;m sure you can do better, try again</source>
        <translation>Nicht schlecht, aber das geht bestimmt besser. Versuch es noch einmal!</translation>
    </message>
    <message>
        <source>Ranking completed in under 20 gemaes
But I can do it in %1!</source>
        <extracomment>%1 is the program&apos;s own number of matches.</extracomment>
        <translation>Rangfolge in weniger als 20 Matches gefunden
Aber ich schaffe es in %1!</translation>
    </message>
    <message>
        <source>The ranking is complete.</source>
        <translation>Die Rangfolge ist komplett.</translation>
    </message>
    <message>
        <source>%1 orders still fit the results: at least 1 more match. Try %2 against %3.</source>
        <translation>%1 Reihenfolgen passen noch zu den Ergebnissen: mindestens noch 1 Match. Versuch %2 gegen %3.</translation>
    </message>
    <message>
        <source>%1 orders still fit the results: at least %2 more matches. Try %3 against %4.</source>
        <extracomment>%1 orders are left, %2 more matches at least, then the two players to try.</extracomment>
        <translation>%1 Reihenfolgen passen noch zu den Ergebnissen: mindestens noch %2 Matches. Versuch %3 gegen %4.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Player #1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player #2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>The Quillory</source>
        <translation>The Quillory</translation>
    </message>
    <message>
        <source>VS.</source>
        <translation>VS.</translation>
    </message>
    <message>
        <source>Known Ranks </source>
        <extracomment>Over the board of partial rankings, followed by &quot;High to low&quot;.</extracomment>
        <translation>Bekannte Rangfolge </translation>
    </message>
    <message>
        <source>High to low</source>
        <translation>Von stark nach schwach</translation>
    </message>
    <message>
        <source>Matches</source>
        <extracomment>After the count of matches played.</extracomment>
        <translation>Matches</translation>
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
        <translation>8 Tennisspieler sollen in weniger als 20 Matches
in eine Rangfolge gebracht werden. Du darfst
annehmen: Schlägt Spieler A Spieler B und
Spieler B Spieler C, dann würde A auch C
schlagen, ohne dass die beiden spielen.

Wähle in jeder Reihe unten einen Spieler, um
ein Match festzulegen. Die Felder rechts zeigen
Teilranglisten aus den gespielten Matches.</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>The buttons are 89 pixels wide.</extracomment>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>New  players</source>
        <translation>Neue Spieler</translation>
    </message>
    <message>
        <source>The Quillory  ·  rank eight players in under 20 matches</source>
        <translation>The Quillory  ·  acht Spieler in unter 20 Matches ordnen</translation>
    </message>
</context>
</TS>
