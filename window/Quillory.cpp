#include "CommandLine.h"
#include "StartupPreload.h"
#include "Translations.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QString>
#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine;
    if (const auto status = commandLine.process(arguments))
        return *status;
    if (const auto status = commandLine.checkDisplay())
        return *status;

    StartupPreload preload;
    QApplication app(argc, argv);
    preload.wait();
    installTranslations();
    // Titles the verdict box; equal to the caption, so the window title stays as it is.
    QApplication::setApplicationDisplayName(TForm1::tr("The Quillory"));
    // Lets desktop shells match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    TForm1 form;
    form.show();
    return QApplication::exec();
}
