#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QWidget;

// Gives a window the program's own icon at once and, after the window's first
// paint, the icon theme's icon of `name` if the theme has one. Looking in the
// theme reads its whole index, which would hold the first paint back.
class WindowIcon : public QObject
{
public:
    WindowIcon(QWidget *window, const QString &name);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void useThemeIcon();

    QWidget *m_window;
    QString m_name;
};
