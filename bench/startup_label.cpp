// The second yardstick for startup_quillory: a top-level QWidget of the same
// client size and title showing one label, the least a window with text does
// (it loads the font database and a font, as the real window does). Built and
// run as startup_bare is, quitting after its first paint.
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    form.setWindowTitle(QStringLiteral("The Quillory"));
    form.setFixedSize(632, 448);
    auto *label = new QLabel(QStringLiteral("Known Ranks"), &form);
    label->move(16, 16);
    FirstPaintQuit quit(&form);
    form.show();
    return QApplication::exec();
}
