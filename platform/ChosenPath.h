#pragma once
// The file a file dialog's answer stands for. Qt's dialogs list a name that is not UTF-8
// with U+FFFD in place of its odd bytes and answer with that text, which names no file.
// Each part of such a path that is not there as given is looked up in its folder: the
// one entry whose name is shown the same way is the one the user picked.
#include <QString>

struct ChosenPath {
    QString path;       // the path in the window's form (platform/FilePathBytes.h)
    QString refusal;    // set when two or more entries are shown alike: path is then empty
};

ChosenPath ResolveChosenPath(const QString& shown);
