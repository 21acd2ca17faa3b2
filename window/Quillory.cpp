#include "U_Quillory.h"

#include <QApplication>
#include <QString>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Titles the verdict box; equal to the caption, so the window title stays as it is.
    QApplication::setApplicationDisplayName(QStringLiteral("The Quillory"));
    // Lets desktop shells match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    TForm1 form;
    form.show();
    return QApplication::exec();
}
