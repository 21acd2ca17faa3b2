/*
 * Gives Qt one factory function that picks an accessible interface by class name, and registers it
 * on the first call only. Returning null leaves the object to other factories and to Qt's own.
 */
#include "AccessibleFactory.h"

#include "KnownResultsAccessible.h"
#include "KnownResultsWindow.h"
#include "StringGrid.h"
#include "StringGridAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

QAccessibleInterface *create(const QString &className, QObject *object)
{
    if (className == QLatin1String("StringGrid"))
        return new StringGridAccessible(static_cast<StringGrid *>(object));
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String("KnownResultsWindow"))
        return new KnownResultsAccessible(static_cast<KnownResultsWindow *>(object));
    // Only for the widget's own class: Qt's interfaces serve its classes.
    auto *widget = qobject_cast<QWidget *>(object);
    // Qt asks again with the name of each base class in turn. Comparing with the object's own
    // class name answers just the first round, and just for a direct subclass of QWidget that is a
    // window.
    const QMetaObject *meta = object->metaObject();
    if (widget && widget->isWindow() && className == QLatin1String(meta->className())
        && meta->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // A static local is initialised once, so later calls don't register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    Q_UNUSED(installed);
}
