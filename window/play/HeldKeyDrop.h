#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class QEvent;

// Keeps a key held down on a box from acting once the box has gone: it notes
// which key is down in the box's window (pressed there, or held from before
// the box and repeating into it), and after drop() it drops that key's
// repeats and its release, wherever they go, until the key is pressed afresh.
// A repeat comes as a press marked as one, or as a release and a press that
// share one timestamp (X11's repeats, when Qt sees the release alone).
class HeldKeyDrop : public QObject
{
public:
    explicit HeldKeyDrop(QWindow *box);

    void drop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> m_box;
    int m_key = 0; // the key down in the box, or 0
    bool m_dropping = false;
    unsigned long m_lastRelease = 0;
};
