/*
 * Speaks a text through an invisible, zero-size widget that accessibility sees as a notification:
 * each announcement renames the hidden widget, then shows it.
 */
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace {

QAccessibleInterface *create(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    // Null lets Qt try its other factories.
    return nullptr;
}

} // namespace

void installAnnouncerAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    Q_UNUSED(installed);
}

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    installAnnouncerAccessible();
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    // Showing a visible widget does nothing, so it must be hidden first.
    hide();
    setAccessibleName(text);
    show();
}
