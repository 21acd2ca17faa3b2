#include "U_Quillory.h"

#include <QApplication>

TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TForm1 form;
    Form1 = &form;
    form.show();
    const int result = QApplication::exec();
    Form1 = nullptr;
    return result;
}
