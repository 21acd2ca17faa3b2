#pragma once

// Installs, once, the accessible interfaces of this program's own widgets: a
// StringGrid reads as a table of cells, the Known results window as a frame
// of nodes, the announcer as a notification, and a top-level plain QWidget as
// a window (a frame to AT-SPI) named by its title. Call it before the first
// such widget is made.
void installAccessibleFactory();
