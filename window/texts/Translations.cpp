/*
 * Loads the program's translator and Qt's matching one, or else only the English plural forms. The
 * flag in otherLanguage() links the two functions: installTranslations() sets it and
 * installEnglishForms() gives way to it, so the first must run before the second for that check to
 * work.
 */
#include "Translations.h"

#include "PuzzleTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace {

// Whether a translation into another language is installed, which has its own plural forms.
bool &otherLanguage()
{
    static bool installed = false;
    return installed;
}

} // namespace

bool installTranslations()
{
    auto *own = new QTranslator(QCoreApplication::instance());
    // The languages come in order of preference. For French, English, German with no French file,
    // the loop stops at English and never tries German.
    for (const QString &language : QLocale().uiLanguages()) {
        const QLocale wanted(language);
        // English is the program's own language: nothing to load.
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            break;
        if (own->load(
                wanted, QStringLiteral("quillory"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            break;
    }
    // Still empty if the loop met English or ran out of languages.
    if (own->isEmpty()) {
        delete own;
        return false;
    }
    otherLanguage() = true;
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(QCoreApplication::instance());
    // Follows the language actually loaded, so Qt's buttons match the program's texts. Failing to
    // find Qt's file does not undo the program's own translation.
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    PuzzleTexts::setNumberLocale(QLocale());
    return true;
}

bool installEnglishForms()
{
    static bool installed = false;
    // A repeated call returns true without loading again.
    if (installed || otherLanguage())
        return installed;
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/quillory_en.qm"))
        && QCoreApplication::installTranslator(english))
        return installed = true;
    // The flag stays false after a failure, so a later call tries again.
    delete english;
    return false;
}
