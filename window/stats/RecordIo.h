#pragma once

#include <QString>

// The system calls of the records, with the system's own reasons.

// The system's reason for `error`, an errno value.
QString systemError(int error);
// Flushes the folder holding `path` to disk, so that a file created or
// renamed there is found after a crash; returns why not, or an empty string.
QString syncFolderOf(const QString &path);
// Opens `path` with `flags` without waiting on it (a FIFO put in its place)
// and only if it is a plain file; returns the descriptor, or -1 and why not.
int openPlainFile(const QString &path, int flags, QString *why);
