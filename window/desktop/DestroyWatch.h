#pragma once

class QWidget;

// Closes the top-level `widget`, as a close from the window system would, once
// the window system has destroyed its window behind the program's back (as
// another program can on X11). Where the platform cannot tell, it does nothing.
void closeWhenDestroyed(QWidget *widget);
