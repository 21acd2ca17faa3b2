#pragma once

#include <QAccessible>
#include <QPointer>

class KnownResultsWindow;

// One player's node in the "Known results" window: named by its letter and
// whom it beats and who beats it ("A: beats B"), described by the latter. It
// is selected while picked.
class KnownResultsNodeAccessible : public QAccessibleInterface
{
public:
    KnownResultsNodeAccessible(KnownResultsWindow *window, int player);

    bool isValid() const override { return m_window; }
    // Nodes have no object of their own: the window's belongs to the frame.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;

private:
    QPointer<KnownResultsWindow> m_window;
    int m_player;
};
