/*
 * Builds a message box, shows it without waiting and returns it already open. The small class just
 * lends its name to tr() as translation context. The box is destroyed on closing, so a caller that
 * keeps the pointer must guard it.
 */
#include "AboutBox.h"

#include "RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QString>

// The texts' context for translation.
class AboutBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

QMessageBox *openAboutBox(QWidget *parent)
{
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(AboutBox::tr("About The Quillory"));
    // The parent is read here without a test, so it must not be null.
    box->setIconPixmap(parent->windowIcon().pixmap(64, 64));
    // Plain text keeps the "\n\n" breaks and shows a folder name containing & or < literally.
    box->setTextFormat(Qt::PlainText);
    //: %1 is the version, as in "1.1.0".
    box->setText(AboutBox::tr("The Quillory %1").arg(QStringLiteral(QUILLORY_VERSION)));
    box->setInformativeText(AboutBox::tr("Rank eight players in as few matches as you can.")
        + QStringLiteral("\n\n")
        + AboutBox::tr(
            "Free software under the MIT License: you may use, copy, change and share it. It "
            "comes with no warranty. The licence is in the file LICENSE that comes with the "
            "program.")
        + QStringLiteral("\n\n")
        //: %1 is a folder, as in "/home/anna/.local/share/quillory".
        + AboutBox::tr("Your games are kept in %1, in the file games.tsv.")
              .arg(QDir::toNativeSeparators(RecordFile::defaultFolder())));
    box->setStandardButtons(QMessageBox::Close);
    box->open();
    return box;
}
