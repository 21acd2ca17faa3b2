#include "Startup.h"

#include "StartupPreload.h"
#include "Translations.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QString>

int runWindow(int &argc, char **argv, const std::function<void(QWidget &)> &beforeShow)
{
    StartupPreload preload;
    QApplication app(argc, argv);
    preload.wait();
    installTranslations();
    // Titles the verdict box; equal to the caption, so the window title stays as it is.
    QApplication::setApplicationDisplayName(TForm1::tr("The Quillory"));
    // Lets desktop shells match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    TForm1 form;
    if (beforeShow)
        beforeShow(form);
    form.show();
    return QApplication::exec();
}
