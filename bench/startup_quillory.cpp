// Start-up of the real window: construct and show TForm1, quit after its first
// paint. Timed against startup_bare by bench/startup.sh.
#include "FirstPaintQuit.h"
#include "U_Quillory.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TForm1 form;
    FirstPaintQuit quit(&form);
    form.show();
    return QApplication::exec();
}
