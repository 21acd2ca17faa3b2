#include "Translations.h"

#include "PuzzleTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

bool installEnglishForms()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/quillory_en.qm"))
        && QCoreApplication::installTranslator(english))
        return true;
    delete english;
    return false;
}

bool installTranslations()
{
    // The translator installed last is asked first: the user's language goes on top.
    installEnglishForms();
    auto *own = new QTranslator(QCoreApplication::instance());
    for (const QString &language : QLocale().uiLanguages()) {
        const QLocale wanted(language);
        // English is the program's own language: nothing to load.
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            break;
        if (own->load(
                wanted, QStringLiteral("quillory"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            break;
    }
    if (own->isEmpty()) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    PuzzleTexts::setNumberLocale(QLocale());
    return true;
}
