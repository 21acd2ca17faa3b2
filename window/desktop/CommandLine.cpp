/*
 * Registers the program's options beside Qt's, so that one parser accepts them all. process()
 * parses, settles the positional arguments, then answers help, version, statistics and review in
 * that order, the first one set winning. The two print functions read the records and return 0
 * when they have printed, 1 when the records can't be read; a mistake in the arguments gives 2.
 * checkDisplay() asks the same parser, so process() has to run before it.
 */
#include "CommandLine.h"

#include "RecordFile.h"
#include "RecordList.h"
#include "RecordReader.h"
#include "RecordTexts.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace {

constexpr auto ProgramName = "quillory";

// Written with fputs, so a percent sign in a file name or an argument is printed as it is.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Qt's options for every program and those of its X11 platform, by whether
// they take a value; the application object reads and removes them.
const char *const QtOptionsWithValue[] = {
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "dialogs",
    "fontengine",
};
const char *const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// Hidden options are still parsed. Left out altogether, they would make the parser fail on them as
// unknown.
QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

CommandLine::CommandLine()
    : m_help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")},
          QStringLiteral("Show the version and exit."))
    , m_statistics(QStringLiteral("statistics"),
          QStringLiteral("Print the figures of the games kept so far and exit."))
    , m_review(QStringLiteral("review"),
          QStringLiteral("Print the review of the last game kept, or of game N after it "
                         "(1 for the oldest), and exit."))
    , m_platform(hidden({QStringLiteral("platform"), QString(), QStringLiteral("name")}))
{
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(
        QStringLiteral("Rank eight players in as few matches as you can.\n"
                       "Qt's own options, such as -platform NAME, work as in every Qt program."));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_statistics);
    m_parser.addOption(m_review);
    m_parser.addOption(m_platform);
    // The value name is what makes an option take the next word: without it, in "-style fusion"
    // the word "fusion" would be left as a positional argument and refused below.
    for (const char *name : QtOptionsWithValue)
        m_parser.addOption(hidden({QString::fromLatin1(name), QString(), QStringLiteral("value")}));
    for (const char *name : QtFlags)
        m_parser.addOption(hidden({QString::fromLatin1(name), QString()}));
}

std::optional<int> CommandLine::process(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        print(stderr,
            QStringLiteral("%1: %2 Try '%1 --help'.\n")
                .arg(QLatin1String(ProgramName), m_parser.errorText()));
        return 2;
    }
    // A number goes with --review alone.
    const QStringList positional = m_parser.positionalArguments();
    // 0 stands for the last game. The option itself takes no value, so in "--review 3" the 3
    // arrives as a positional argument, and "--review" alone leaves this at 0.
    int reviewed = 0;
    if (m_parser.isSet(m_review) && positional.size() == 1 && !m_parser.isSet(m_help)
        && !m_parser.isSet(m_version)) {
        bool number = false;
        reviewed = positional.first().toInt(&number);
        // A typed 0 is refused too, as it would otherwise pass for "no number given".
        if (!number || reviewed < 1) {
            print(stderr,
                QStringLiteral("%1: --review takes the number of a game, 1 or more, not '%2'. "
                               "Try '%1 --help'.\n")
                    .arg(QLatin1String(ProgramName), positional.first()));
            return 2;
        }
    } else if (!positional.isEmpty()) {
        print(stderr,
            QStringLiteral("%1: Unexpected argument '%2'. Try '%1 --help'.\n")
                .arg(QLatin1String(ProgramName), m_parser.positionalArguments().first()));
        return 2;
    }
    if (m_parser.isSet(m_help)) {
        // Without an application object the parser cannot name the program itself.
        QString text = m_parser.helpText();
        // The index of the first line break is also the length of the first line, so just that
        // line is replaced and its break stays.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
            QStringLiteral("Usage: %1 [options]").arg(QLatin1String(ProgramName)));
        print(stdout, text);
        return 0;
    }
    if (m_parser.isSet(m_version)) {
        print(stdout,
            QStringLiteral("%1 %2\n").arg(
                QLatin1String(ProgramName), QLatin1String(QUILLORY_VERSION)));
        return 0;
    }
    if (m_parser.isSet(m_statistics))
        return printStatistics();
    if (m_parser.isSet(m_review))
        return printReview(reviewed);
    return std::nullopt;
}

int CommandLine::printReview(int number)
{
    // As printStatistics: English, and only reading.
    int argc = 1;
    // The application object keeps referring to argc and argv, so they are declared before it and
    // outlive it. There can be only one such object at a time, so process() must be called before
    // the program makes its own.
    char name[] = "quillory";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    installEnglishForms();
    RecordList list;
    if (const QString why = list.read(RecordFile().path()); !why.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), why));
        return 1;
    }
    const int kept = int(list.games.size());
    // With 5 games kept, 0 becomes 5, the last one. With none kept it stays 0 and fails the range
    // check below, where the message then speaks of game 1.
    if (number == 0)
        number = kept;
    if (number < 1 || number > kept) {
        print(stderr,
            QStringLiteral("%1: %2\n")
                .arg(QLatin1String(ProgramName),
                    RecordTexts::noSuchGame(number == 0 ? 1 : number, kept)));
        return 2;
    }
    // Games are numbered from 1 and stored from 0. The range check above keeps the index inside
    // the list.
    print(stdout,
        RecordTexts::reviewLines(list.games[std::size_t(number - 1)], number).join(u'\n') + u'\n');
    return 0;
}

int CommandLine::printStatistics()
{
    // Only for English's plural forms: what the command line prints stays English.
    int argc = 1;
    char name[] = "quillory";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    installEnglishForms();
    // A query only reads: no lock, no repair, nothing created.
    const RecordFile file;
    RecordReader reader(file.path());
    if (const QString why = reader.update(); !why.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), why));
        return 1;
    }
    // Damaged records don't stop the query: the warning goes to stderr, so the figures on stdout
    // stay clean for a pipe, and the status is still 0.
    if (reader.damaged() > 0) {
        print(stderr,
            QStringLiteral("%1: %2\n")
                .arg(QLatin1String(ProgramName),
                    RecordTexts::damageCounted(
                        reader.damaged(), QFileInfo(file.path()).fileName())));
    }
    print(stdout, RecordTexts::figureLines(reader.figures()).join(QLatin1Char('\n')) + u'\n');
    return 0;
}

std::optional<int> CommandLine::checkDisplay() const
{
    // A variable set to an empty string counts as unset. Any one of these four is enough to go on,
    // and whether the display can really be opened is not tried here.
    if (m_parser.isSet(m_platform) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    print(stderr,
        QStringLiteral("%1: no display to open a window on (DISPLAY and "
                       "WAYLAND_DISPLAY are unset)\n")
            .arg(QLatin1String(ProgramName)));
    return 1;
}
