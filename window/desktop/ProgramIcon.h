#pragma once

class QIcon;
class QString;

// The icon theme's icon of `name`, or the program's own when the theme has none
// (as run from the build tree).
QIcon programIcon(const QString &name);

// Decodes the program's own icon ahead of programIcon(), on any thread; it
// must have returned before programIcon() is called.
void preloadOwnIcon();
