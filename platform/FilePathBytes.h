#pragma once
// File names as the system keeps them: any bytes but '/' and NUL, not always UTF-8 (a
// song copied from an older system is often named in ISO-8859-1). The window holds a
// path as a QString in which each byte that is not part of well-formed UTF-8 stands as
// the lone surrogate U+DC80 + byte, as Python's os.fsdecode keeps it; every other
// character is the name's own. Qt's file API would encode such a text as UTF-8 and lose
// those bytes, so a path reaches the file system only as PathToBytes gives it, and is
// shown to the user only as PathForDisplay gives it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>

// The path for the bytes of a file name; PathToBytes gives the same bytes back, for any bytes.
QString PathFromBytes(const QByteArray& bytes);
QString PathFromStdString(const std::string& bytes);

// The local path a file URL names, as the bytes its percent-encoded path spells (QUrl's
// toLocalFile would decode them as UTF-8 and lose any other byte).
QString PathFromFileUrl(const QUrl& url);

// The bytes that name the file on disk.
QByteArray PathToBytes(const QString& path);
std::string PathToStdString(const QString& path);

// The path as the user reads it: each byte that is not UTF-8 as U+FFFD, as the file
// dialogs and file managers show it. For messages and labels only, never to reach the file.
QString PathForDisplay(const QString& path);

// Whether the path holds bytes that are not UTF-8 (and so cannot be handed to Qt's file API).
bool HasBytesOutsideUtf8(const QString& path);

// Whether the path names a regular file (following links), asked of the system with its bytes.
bool IsRegularFileAt(const QString& path);

// The program's arguments after its name, each kept as its bytes as above (a file named
// on the command line); QCoreApplication::arguments() decodes them as UTF-8.
QStringList ArgumentsAsPaths(int argc, char** argv);
