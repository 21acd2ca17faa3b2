#include "Translations.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QString>

TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslations();
    // Titles the verdict box; equal to the caption, so the window title stays as it is.
    QApplication::setApplicationDisplayName(TForm1::tr("The Quillory"));
    // Lets desktop shells match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    TForm1 form;
    Form1 = &form;
    form.show();
    const int result = QApplication::exec();
    Form1 = nullptr;
    return result;
}
