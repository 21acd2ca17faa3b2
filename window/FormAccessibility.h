#pragma once

class TForm1;

// What a screen reader says of the form's controls. Labels and buttons go by
// their captions; the rest are named here once.
void nameControls(TForm1 &form);
// The descriptions that follow the puzzle: each player row's current cell and
// pick, and of its cells those whose match against the other row's pick would
// teach nothing; each board row's chain; the match count.
void describeState(TForm1 &form);
