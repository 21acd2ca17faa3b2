// The yardstick for startup_quillory: an empty top-level QWidget of the same
// client size and title, built and run the same way, quitting after its first paint.
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    form.setWindowTitle(QStringLiteral("The Quillory"));
    form.setFixedSize(632, 448);
    FirstPaintQuit quit(&form);
    form.show();
    return QApplication::exec();
}
