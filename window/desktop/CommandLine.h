#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

// The program's command line, read before the application object exists, so
// that asking for help or the version needs no display. Qt's own options
// (-platform, -style, ...) are known here but left for the application object
// to take; every word after a single dash is one option, as Qt reads them.
class CommandLine
{
public:
    CommandLine();

    // Reads the arguments, the program's name first. Returns the status to exit
    // with when the command line is answered here (help, the version, the
    // statistics, a mistake),
    // or nothing when the window is to open.
    std::optional<int> process(const QStringList &arguments);

    // Without a display to open the window on, says so and returns the status
    // to exit with; a platform named on the command line or in QT_QPA_PLATFORM
    // is left to Qt.
    std::optional<int> checkDisplay() const;

private:
    // Prints the figures of the records; any reason they cannot be read is
    // one line on stderr and status 1.
    static int printStatistics();
    // Prints the review of game `number` of the records (1 for the oldest,
    // 0 for the last); a number out of range is one line on stderr and status 2.
    static int printReview(int number);

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_statistics;
    QCommandLineOption m_review;
    QCommandLineOption m_platform;
};
