/*
 * Speaks by hiding the widget, renaming it and showing it again, since show() on a visible widget
 * does nothing.
 */
#include "Announcer.h"

#include <QString>

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    hide();
    setAccessibleName(text);
    show();
}
