<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About The Quillory</source>
        <translation>Über The Quillory</translation>
    </message>
    <message>
        <source>The Quillory %1</source>
        <extracomment>%1 is the version, as in &quot;1.1.0&quot;.</extracomment>
        <translation>The Quillory %1</translation>
    </message>
    <message>
        <source>Rank eight players in as few matches as you can.</source>
        <translation>Bring acht Spieler mit so wenigen Matches wie möglich in eine Rangfolge.</translation>
    </message>
    <message>
        <source>Free software under the MIT License: you may use, copy, change and share it. It comes with no warranty. The licence is in the file LICENSE that comes with the program.</source>
        <translation>Freie Software unter der MIT-Lizenz: Du darfst sie nutzen, kopieren, verändern und weitergeben. Sie kommt ohne jede Gewährleistung. Der Lizenztext steht in der Datei LICENSE, die dem Programm beiliegt.</translation>
    </message>
    <message>
        <source>Your games are kept in %1, in the file games.tsv.</source>
        <translation>Deine Spiele werden in %1 gespeichert, in der Datei games.tsv.</translation>
    </message>
</context>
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
        <translation>Verwirft diesen Versuch; die Spieler behalten ihre Rangfolge</translation>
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
        <source>Hints and results</source>
        <extracomment>The status bar, as a screen reader names it: it shows the credit, a hint, or how the last game went.</extracomment>
        <translation>Tipps und Ergebnisse</translation>
    </message>
    <message>
        <source>%1. Matches played: %2</source>
        <extracomment>Spoken by a screen reader after each match: the log&apos;s new line, then the count.</extracomment>
        <translation>%1. Gespielte Matches: %2</translation>
    </message>
    <message>
        <source>Known results opened</source>
        <translation>Bekannte Ergebnisse geöffnet</translation>
    </message>
    <message>
        <source>Known results closed</source>
        <translation>Bekannte Ergebnisse geschlossen</translation>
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
    <name>HelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>About The Quillory...</source>
        <translation>Über The Quillory …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Eight players, A to H, have a hidden order of strength: the stronger player always wins. Pick a player in each of the two player rows, and the two play a match; the log says who won. Find the whole order in fewer than 20 matches.</source>
        <translation>Acht Spieler, A bis H, haben eine verborgene Rangfolge nach Spielstärke: Der Stärkere gewinnt immer. Wähle in jeder der beiden Spielerreihen einen Spieler, dann spielen die beiden ein Match; das Protokoll zeigt, wer gewonnen hat. Finde die ganze Rangfolge in weniger als 20 Matches.</translation>
    </message>
    <message>
        <source>You need not play every pair: if A beats B and B beats C, then A beats C as well, and the program works that out for you. Once all eight are ranked, it says how you did against its own way of sorting them.</source>
        <translation>Du musst nicht jedes Paar spielen lassen: Schlägt A den B und B den C, dann schlägt A auch C, und das rechnet das Programm für dich aus. Sind alle acht eingeordnet, sagt es dir, wie du gegen seine eigene Art zu sortieren abgeschnitten hast.</translation>
    </message>
    <message>
        <source>Solve lets the program rank the players itself. Start over clears your matches and keeps the players; New players draws a new order.</source>
        <translation>„Auflösen“ lässt das Programm die Spieler selbst ordnen. „Neu beginnen“ verwirft deine Matches und behält die Spieler; „Neue Spieler“ lost eine neue Rangfolge aus.</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Was du siehst</translation>
    </message>
    <message>
        <source>The board, &quot;Known Ranks&quot;, holds the chains of players whose order your matches have shown, the stronger first. Its top row holds the whole ranking once it is known.</source>
        <translation>Die Tafel „Bekannte Rangfolge“ zeigt die Ketten von Spielern, deren Reihenfolge deine Matches ergeben haben, den Stärkeren zuerst. In ihrer obersten Reihe steht die ganze Rangfolge, sobald sie feststeht.</translation>
    </message>
    <message>
        <source>Once you have picked a player, the players in the other row whose result against it already follows from your matches are dimmed: a match against them would tell you nothing new, though it would still count.</source>
        <translation>Hast du einen Spieler gewählt, sind in der anderen Reihe die Spieler abgeblendet, deren Ergebnis gegen ihn schon aus deinen Matches folgt: Ein Match gegen sie würde dir nichts Neues verraten, aber trotzdem zählen.</translation>
    </message>
    <message>
        <source>The hint (H) says in the status bar how many rankings are still possible and which match to try next. It counts no match.</source>
        <translation>Der Tipp (H) sagt in der Statusleiste, wie viele Rangfolgen noch möglich sind und welches Match du als Nächstes probieren kannst. Er zählt nicht als Match.</translation>
    </message>
    <message>
        <source>The diagram (D), in the &quot;Known results&quot; window, draws what your matches show: each player a node, the stronger above, a line for each result that does not follow from the others, and the players with no result yet in a row of their own at the bottom.</source>
        <translation>Das Diagramm (D) im Fenster „Bekannte Ergebnisse“ zeichnet, was deine Matches zeigen: jeden Spieler als Kreis, die Stärkeren oben, eine Linie für jedes Ergebnis, das nicht schon aus den anderen folgt, und die Spieler ohne Ergebnis in einer eigenen Reihe ganz unten.</translation>
    </message>
    <message>
        <source>The review (R) goes through your last game again, match by match, in a window of its own.</source>
        <translation>Der Rückblick (R) geht dein letztes Spiel in einem eigenen Fenster noch einmal Match für Match durch.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was sie bewirkt</translation>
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
    <name>KeptGames</name>
    <message>
        <source>Games kept</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Review the selected game match by match</source>
        <translation>Das gewählte Spiel Match für Match analysieren</translation>
    </message>
</context>
<context>
    <name>KeptGamesModel</name>
    <message>
        <source>Kept without its matches: it cannot be reviewed</source>
        <translation>Ohne seine Matches gespeichert: es kann nicht analysiert werden</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Datum (UTC)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Program&apos;s count</source>
        <translation>Zahl des Programms</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Ausgang</translation>
    </message>
</context>
<context>
    <name>KeysTable</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move the focus from control to control</source>
        <translation>Den Fokus von Element zu Element bewegen</translation>
    </message>
    <message>
        <source>Left, Right, Home, End</source>
        <translation>Links, Rechts, Pos1, Ende</translation>
    </message>
    <message>
        <source>In a player row: move the current cell and pick the player there, as a click does</source>
        <translation>In einer Spielerreihe: zum nächsten Feld gehen und den Spieler dort wählen, wie mit einem Klick</translation>
    </message>
    <message>
        <source>Ctrl+Left, Ctrl+Right, Ctrl+Home, Ctrl+End</source>
        <translation>Strg+Links, Strg+Rechts, Strg+Pos1, Strg+Ende</translation>
    </message>
    <message>
        <source>In a player row: move the current cell without picking, to pass over players</source>
        <translation>In einer Spielerreihe: zu einem anderen Feld gehen, ohne zu wählen, um Spieler zu überspringen</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>In a player row: pick the player in the current cell; on a button: press it; in the verdict box: close it</source>
        <translation>In einer Spielerreihe: den Spieler im aktuellen Feld wählen; auf einer Schaltfläche: sie drücken; in der Schlussmeldung: sie schließen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Take back the current picks: nothing is played or counted</source>
        <translation>Die gewählten Spieler zurücknehmen: Es wird nichts gespielt und nichts gezählt</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>New players, as the &quot;New  players&quot; button</source>
        <translation>Neue Spieler, wie die Schaltfläche „Neue Spieler“</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Start over, as the &quot;Start over&quot; button</source>
        <translation>Neu beginnen, wie die Schaltfläche „Neu beginnen“</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Close the window and quit</source>
        <translation>Das Fenster schließen und das Programm beenden</translation>
    </message>
    <message>
        <source>H, Shift+H</source>
        <translation>H, Umschalt+H</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Strg+H</translation>
    </message>
    <message>
        <source>The Statistics window: the figures of the games kept so far and a chart of them</source>
        <translation>Das Fenster „Statistik“: die Zahlen der bisher gespeicherten Spiele und ein Diagramm dazu</translation>
    </message>
    <message>
        <source>D, Shift+D</source>
        <translation>D, Umschalt+D</translation>
    </message>
    <message>
        <source>Open or close the &quot;Known results&quot; window, beside the main window where the screen has room</source>
        <translation>Das Fenster „Bekannte Ergebnisse“ öffnen oder schließen, neben dem Hauptfenster, wo der Bildschirm Platz hat</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help, &quot;How to play&quot;, with the About box</source>
        <translation>Diese Hilfe, „So wird gespielt“, mit dem Fenster „Über The Quillory“</translation>
    </message>
    <message>
        <source>A hint in the status bar for ten seconds or until the next match: how many rankings of the players are still possible, how many more matches best play needs at most to complete the ranking whatever the hidden order (a lucky game can take fewer), and a match that keeps that, the one of them that splits the rankings most evenly (the first in the letters&apos; order where several do), such as &quot;1680 rankings are still possible: best play needs at most 12 more matches. Try C against F.&quot; A match whose result is known never keeps it. It counts no match; the status bar&apos;s credit names the key</source>
        <translation>Ein Tipp in der Statusleiste, zehn Sekunden lang oder bis zum nächsten Match: wie viele Rangfolgen der Spieler noch möglich sind, wie viele Matches bei bestem Spiel höchstens noch nötig sind, um die Rangfolge zu vervollständigen, wie auch immer die verborgene Reihenfolge ist (mit Glück geht es schneller), und ein Match, das dabei bleibt, von diesen das, das die Rangfolgen am gleichmäßigsten teilt (bei mehreren das erste nach den Buchstaben), etwa „1.680 Rangfolgen sind noch möglich: Bei bestem Spiel reichen höchstens noch 12 Matches. Probier C gegen F.“ Ein Match, dessen Ergebnis schon feststeht, bleibt nie dabei. Er zählt kein Match; der Hinweis in der Statusleiste nennt die Taste</translation>
    </message>
    <message>
        <source>R, Shift+R</source>
        <translation>R, Umschalt+R</translation>
    </message>
    <message>
        <source>Open the &quot;Review&quot; window of the last game that ended, finished or given up with Solve after a match or more</source>
        <translation>Das Fenster „Spielanalyse“ des zuletzt beendeten Spiels öffnen, ob fertig gespielt oder nach mindestens einem Match mit „Auflösen“ aufgegeben</translation>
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
        <translation>Rangfolge vollständig</translation>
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
        <translation>Rangfolge vollständig, mit so wenigen Matches wie möglich!
Gut gemacht!</translation>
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
Aber ich schaffe es mit %1!</translation>
    </message>
    <message>
        <source>The ranking is complete.</source>
        <translation>Die Rangfolge ist vollständig.</translation>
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
    <message numerus="yes">
        <source>%1 rankings are still possible: best play needs at most %n more matches. Try %2 against %3.</source>
        <extracomment>%1 rankings are left; best play needs at most %n more matches whatever the hidden order; then the two players of a match that keeps that.</extracomment>
        <translation>
            <numerusform>%1 Rangfolgen sind noch möglich: Bei bestem Spiel reicht höchstens noch %n Match. Probier %2 gegen %3.</numerusform>
            <numerusform>%1 Rangfolgen sind noch möglich: Bei bestem Spiel reichen höchstens noch %n Matches. Probier %2 gegen %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <extracomment>A match of a game&apos;s review: the winner, then the loser.</extracomment>
        <translation>%1 schlägt %2</translation>
    </message>
    <message>
        <source>best</source>
        <extracomment>Of a match in a game&apos;s review: it kept best play&apos;s worst case.</extracomment>
        <translation>optimal</translation>
    </message>
    <message numerus="yes">
        <source>cost %n matches (better: %1 against %2)</source>
        <extracomment>Of a match in a game&apos;s review: it made best play need %n more matches, and %1 against %2 would not have.</extracomment>
        <translation>
            <numerusform>kostete %n Match (besser: %1 gegen %2)</numerusform>
            <numerusform>kostete %n Matches (besser: %1 gegen %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>taught nothing</source>
        <extracomment>Of a match in a game&apos;s review: its result was known already.</extracomment>
        <translation>brachte nichts</translation>
    </message>
    <message numerus="yes">
        <source>%n best</source>
        <extracomment>Of a game&apos;s review: how many of its matches were best play.</extracomment>
        <translation>
            <numerusform>%n optimal</numerusform>
            <numerusform>%n optimal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cost a match</source>
        <extracomment>Of a game&apos;s review: how many of its matches cost a match each.</extracomment>
        <translation>
            <numerusform>%n kostete ein Match</numerusform>
            <numerusform>%n kosteten ein Match</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n taught nothing</source>
        <extracomment>Of a game&apos;s review: how many of its matches had a result known already.</extracomment>
        <translation>
            <numerusform>%n brachte nichts</numerusform>
            <numerusform>%n brachten nichts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches: %1. Best play needs at most %2.</source>
        <extracomment>A game&apos;s review: %n matches played, %1 how they went (&quot;14 best, 2 cost a match&quot;), %2 the matches best play needs at most from the start.</extracomment>
        <translation>
            <numerusform>%n Match: %1. Bei bestem Spiel reichen höchstens %2.</numerusform>
            <numerusform>%n Matches: %1. Bei bestem Spiel reichen höchstens %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A node of the Known results window as a screen reader names it: the player&apos;s letter, then whom it beats and who beats it.</extracomment>
        <translation>%1: %2</translation>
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
        <extracomment>After the verdict: the game&apos;s number, its matches, the program&apos;s count for the same order, then the best and the average of the games that count.</extracomment>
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
    <message numerus="yes">
        <source>Game %1: %n matches on players already seen; it does not count for your best.</source>
        <extracomment>After the verdict of a later attempt on the same hidden order: %1 is the game&apos;s number.</extracomment>
        <translation>
            <numerusform>Spiel %1: %n Match mit schon gesehenen Spielern; es zählt nicht für deinen Bestwert.</numerusform>
            <numerusform>Spiel %1: %n Matches mit schon gesehenen Spielern; es zählt nicht für deinen Bestwert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game %1: %n matches with the hint&apos;s help; it does not count for your best.</source>
        <extracomment>After the verdict of a game in which a hint was shown: %1 is the game&apos;s number.</extracomment>
        <translation>
            <numerusform>Spiel %1: %n Match mit Hilfe des Tipps; es zählt nicht für deinen Bestwert.</numerusform>
            <numerusform>Spiel %1: %n Matches mit Hilfe des Tipps; es zählt nicht für deinen Bestwert.</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Neuer Bestwert!</translation>
    </message>
    <message>
        <source>Practice and hinted games: %1</source>
        <extracomment>Finished games that do not count for the best: a later attempt on the same hidden order, or a game in which a hint was shown.</extracomment>
        <translation>Übungsspiele und Spiele mit Tipp: %1</translation>
    </message>
    <message>
        <source>at or under the program</source>
        <extracomment>How a game of the list of games kept ended: in no more matches than the program.</extracomment>
        <translation>so gut wie das Programm oder besser</translation>
    </message>
    <message>
        <source>under 20 matches</source>
        <extracomment>How a game of the list ended: in more matches than the program, under 20.</extracomment>
        <translation>unter 20 Matches</translation>
    </message>
    <message>
        <source>20 matches or more</source>
        <extracomment>How a game of the list ended: in 20 matches or more.</extracomment>
        <translation>20 Matches oder mehr</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>aufgegeben</translation>
    </message>
    <message numerus="yes">
        <source>There is no game %1: the records keep %n games.</source>
        <extracomment>%1 is the game asked for (1 for the oldest), %n how many games the records keep.</extracomment>
        <translation>            <numerusform>Es gibt kein Spiel %1: Gespeichert ist %n Spiel.</numerusform>            <numerusform>Es gibt kein Spiel %1: Gespeichert sind %n Spiele.</numerusform>        </translation>
    </message>
    <message numerus="yes">
        <source>Game %1 on %2 at %3 UTC: %n matches, the program needed %4.</source>
        <extracomment>The first line of a game&apos;s review: its number in the records, the date and time (UTC) it was kept, its matches and the program&apos;s count.</extracomment>
        <translation>            <numerusform>Spiel %1 am %2 um %3 UTC: %n Match, das Programm brauchte %4.</numerusform>            <numerusform>Spiel %1 am %2 um %3 UTC: %n Matches, das Programm brauchte %4.</numerusform>        </translation>
    </message>
    <message>
        <source>This game was kept without its matches.</source>
        <translation>Dieses Spiel wurde ohne seine Matches gespeichert.</translation>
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
        <translation>Spiele des Programms</translation>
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
    <name>ReviewChart</name>
    <message>
        <source>Rankings still possible after each match</source>
        <translation>Noch mögliche Rangfolgen nach jedem Match</translation>
    </message>
    <message numerus="yes">
        <source>On a log scale: 40320 rankings at the start, %1 after the last of %n matches; best play needs at most %2.</source>
        <extracomment>What a screen reader hears of the chart: the rankings left after the last of %n matches, and best play&apos;s number of matches.</extracomment>
        <translation>
            <numerusform>Logarithmisch: 40.320 Rangfolgen zu Beginn, %1 nach dem einen Match; bei bestem Spiel reichen höchstens %2.</numerusform>
            <numerusform>Logarithmisch: 40.320 Rangfolgen zu Beginn, %1 nach dem letzten von %n Matches; bei bestem Spiel reichen höchstens %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message numerus="yes">
        <source>Best play: %n matches</source>
        <translation>
            <numerusform>Bestes Spiel: %n Match</numerusform>
            <numerusform>Bestes Spiel: %n Matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Matches of the game</source>
        <translation>Matches des Spiels</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Best play needs</source>
        <translation>Bestes Spiel braucht</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Rankings left</source>
        <translation>Mögliche Rangfolgen</translation>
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
        <translation>gegen</translation>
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
        <translation>Auflösen</translation>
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
        <translation>Die Spieler vom Programm per Mergesort ordnen lassen</translation>
    </message>
    <message>
        <source>The Quillory  ·  rank eight players in under 20 matches  ·  H for a hint</source>
        <translation>The Quillory  ·  acht Spieler in unter 20 Matches ordnen  ·  H für einen Tipp</translation>
    </message>
    <message>
        <source>No game to review yet: finish one, or give one up with Solve.</source>
        <translation>Noch kein Spiel zum Analysieren: Spiel eines zu Ende oder gib es mit „Lösen“ auf.</translation>
    </message>
</context>
</TS>
