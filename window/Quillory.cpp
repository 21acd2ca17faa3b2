/*
 * Runs the window unless the command line or display check yields an exit status.
 */
#include "CommandLine.h"
#include "Startup.h"

#include <QString>
#include <QStringList>

int main(int argc, char *argv[])
{
    // Decoded copies; argc and argv stay unchanged for QApplication.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine;
    if (const auto status = commandLine.process(arguments))
        return *status;
    if (const auto status = commandLine.checkDisplay())
        return *status;
    return runWindow(argc, argv);
}
