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
    <message>
        <source>result known</source>
        <translation>Ergebnis bekannt</translation>
    </message>
    <message>
        <source>already picked</source>
        <translation>schon gewählt</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader hears of the counter after a match: the count, then the log&apos;s new line.</extracomment>
        <translation>%1. %2</translation>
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
    <name>KnownResultsWindow</name>
    <message>
        <source>Known results</source>
        <translation>Bekannte Ergebnisse</translation>
    </message>
    <message>
        <source>Ranking complete</source>
        <translation>Rangfolge komplett</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Noch kein Ergebnis</translation>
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
        <source>%1 rankings are still possible: any method may need 1 more match. Try %2 against %3.</source>
        <translation>%1 Rangfolgen sind noch möglich: Jede Methode kann noch 1 Match brauchen. Versuch %2 gegen %3.</translation>
    </message>
    <message>
        <source>%1 rankings are still possible: any method may need %2 more matches. Try %3 against %4.</source>
        <extracomment>%1 rankings are left, any method may need %2 more matches in the worst case, then the two players to try.</extracomment>
        <translation>%1 Rangfolgen sind noch möglich: Jede Methode kann noch %2 Matches brauchen. Versuch %3 gegen %4.</translation>
    </message>
    <message>
        <source>no result yet</source>
        <translation>noch kein Ergebnis</translation>
    </message>
    <message>
        <source>beats %1</source>
        <extracomment>Of one player: the players it beats, as in &quot;B, C, F&quot;.</extracomment>
        <translation>schlägt %1</translation>
    </message>
    <message>
        <source>beaten by %1</source>
        <extracomment>Of one player: the players who beat it.</extracomment>
        <translation>verliert gegen %1</translation>
    </message>
    <message>
        <source>beats %1; beaten by %2</source>
        <translation>schlägt %1; verliert gegen %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source> (and a part of a line is left at its end)</source>
        <translation> (und am Ende bleibt ein Teil einer Zeile stehen)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot rewrite %1: %2</source>
        <translation>%1 kann nicht neu geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot rename %1: %2</source>
        <translation>%1 kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>the records are locked by another program</source>
        <translation>die Statistik ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>a game of more than %1 matches is not kept</source>
        <translation>ein Spiel mit mehr als %1 Matches wird nicht gespeichert</translation>
    </message>
    <message>
        <source>cannot write %1 to disk: %2</source>
        <translation>%1 kann nicht auf die Platte geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message numerus="yes">
        <source>Given up after %n matches.</source>
        <translation>
            <numerusform>Nach %n Match aufgegeben.</numerusform>
            <numerusform>Nach %n Matches aufgegeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game %1: %n matches, the program needed %2. Best %3, average %4.</source>
        <extracomment>After the verdict: the game&apos;s number, its matches, the program&apos;s count for the same order, then the best and the average of all finished games.</extracomment>
        <translation>
            <numerusform>Spiel %1: %n Match, das Programm brauchte %2. Bestwert %3, Schnitt %4.</numerusform>
            <numerusform>Spiel %1: %n Matches, das Programm brauchte %2. Bestwert %3, Schnitt %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches, the program needed %1, recorded; the figures cannot be read: %2.</source>
        <extracomment>%1 is the program&apos;s count, %2 why the records cannot be read.</extracomment>
        <translation>
            <numerusform>%n Match, das Programm brauchte %1, gespeichert; die Statistik kann nicht gelesen werden: %2.</numerusform>
            <numerusform>%n Matches, das Programm brauchte %1, gespeichert; die Statistik kann nicht gelesen werden: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Given up after %n matches, not recorded: %1.</source>
        <extracomment>%1 is why the game could not be written to the records.</extracomment>
        <translation>
            <numerusform>Nach %n Match aufgegeben, nicht gespeichert: %1.</numerusform>
            <numerusform>Nach %n Matches aufgegeben, nicht gespeichert: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches, the program needed %1, not recorded: %2.</source>
        <extracomment>%1 is the program&apos;s count, %2 why the game could not be written to the records.</extracomment>
        <translation>
            <numerusform>%n Match, das Programm brauchte %1, nicht gespeichert: %2.</numerusform>
            <numerusform>%n Matches, das Programm brauchte %1, nicht gespeichert: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games finished: %1</source>
        <translation>Beendete Spiele: %1</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n matches</source>
        <translation>
            <numerusform>Bestwert: %n Match</numerusform>
            <numerusform>Bestwert: %n Matches</numerusform>
        </translation>
    </message>
    <message>
        <source>Average: %1 matches</source>
        <translation>Schnitt: %1 Matches</translation>
    </message>
    <message>
        <source>At or under the program&apos;s count: %1 of %2</source>
        <translation>So gut wie das Programm oder besser: %1 von %2</translation>
    </message>
    <message>
        <source>Given up: %1</source>
        <translation>Aufgegeben: %1</translation>
    </message>
    <message>
        <source>The figures cannot be read: %1.</source>
        <translation>Die Statistik kann nicht gelesen werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of %1 set aside in %2.</source>
        <extracomment>%1 is the records file, %2 the file beside it that keeps the damaged lines.</extracomment>
        <translation>
            <numerusform>%n beschädigte Zeile aus %1 nach %2 verschoben.</numerusform>
            <numerusform>%n beschädigte Zeilen aus %1 nach %2 verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the records skipped: %1.</source>
        <translation>
            <numerusform>%n beschädigte Zeile der Statistik übergangen: %1.</numerusform>
            <numerusform>%n beschädigte Zeilen der Statistik übergangen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of %1 left out of the figures.</source>
        <extracomment>Printed by a command that only reads the records (quillory --statistics).</extracomment>
        <translation>
            <numerusform>%n beschädigte Zeile aus %1 nicht mitgezählt.</numerusform>
            <numerusform>%n beschädigte Zeilen aus %1 nicht mitgezählt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Matches per game</source>
        <translation>Matches pro Spiel</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Noch keine beendeten Spiele.</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Deine Spiele</translation>
    </message>
    <message>
        <source>The program&apos;s counts</source>
        <translation>Das Programm</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Noch keine beendeten Spiele</translation>
    </message>
    <message>
        <source>%1+</source>
        <extracomment>The last column of the chart: games of 30 matches or more.</extracomment>
        <translation>%1+</translation>
    </message>
    <message numerus="yes">
        <source>%n or more matches: %1 of your games, %2 of the program&apos;s.</source>
        <translation>
            <numerusform>%n oder mehr Matches: %1 deiner Spiele, %2 des Programms.</numerusform>
            <numerusform>%n oder mehr Matches: %1 deiner Spiele, %2 des Programms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches: %1 of your games, %2 of the program&apos;s.</source>
        <translation>
            <numerusform>%n Match: %1 deiner Spiele, %2 des Programms.</numerusform>
            <numerusform>%n Matches: %1 deiner Spiele, %2 des Programms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n or more matches</source>
        <translation>
            <numerusform>%n oder mehr Matches</numerusform>
            <numerusform>%n oder mehr Matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Match</numerusform>
            <numerusform>%n Matches</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of your games, %2 of the program&apos;s.</source>
        <translation>%1 deiner Spiele, %2 des Programms.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zurücksetzen …</translation>
    </message>
    <message>
        <source>Start the records afresh; the old file is kept beside</source>
        <translation>Die Statistik neu beginnen; die alte Datei bleibt daneben erhalten</translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Start the records afresh? The games so far stay in a file beside %1.</source>
        <translation>Die Statistik neu beginnen? Die bisherigen Spiele bleiben in einer Datei neben %1 erhalten.</translation>
    </message>
    <message>
        <source>The records were not reset: %1.</source>
        <translation>Die Statistik wurde nicht zurückgesetzt: %1.</translation>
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
        <source>Let the program rank the players by merge sort</source>
        <translation>Das Programm die Spieler per Mergesort ordnen lassen</translation>
    </message>
    <message>
        <source>The Quillory  ·  rank eight players in under 20 matches  ·  H for a hint</source>
        <translation>The Quillory  ·  acht Spieler in unter 20 Matches ordnen  ·  H für einen Tipp</translation>
    </message>
</context>
</TS>
