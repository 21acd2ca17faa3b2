// Start-up of the real window: what the program's main does once its command
// line has passed (the work started ahead on a thread of its own, the
// translations, the names the desktop goes by, the window), quitting after
// the window's first paint. Timed against startup_bare and startup_label by
// bench/startup.sh.
#include "FirstPaintQuit.h"
#include "StartupPreload.h"
#include "Translations.h"
#include "U_Quillory.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    StartupPreload preload;
    QApplication app(argc, argv);
    preload.wait();
    installTranslations();
    QApplication::setApplicationDisplayName(TForm1::tr("The Quillory"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    TForm1 form;
    FirstPaintQuit quit(&form);
    form.show();
    return QApplication::exec();
}
