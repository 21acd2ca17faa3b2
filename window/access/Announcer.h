#pragma once

#include <QWidget>

class QString;

// What a screen reader speaks at once, wherever its focus is. Orca drops a
// change of name or description on anything but the object it is on, and
// every name change of a label; it speaks a notification as soon as it shows.
// So the announcer is a notification with no size, nothing on screen, named
// by its latest announcement, and announce() shows it again. The program's
// accessibility factory gives it its role.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &text);
};
