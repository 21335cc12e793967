#pragma once
// The files the user opened last, most recent first, kept in the user's settings
// (Open/RecentFiles, each path as the bytes of its file name on disk) so that the next
// session offers them again.
#include <QString>
#include <QStringList>

class RecentFiles {
public:
    static constexpr int kMost = 8;

    // The kept files, most recent first.
    static QStringList Paths();
    // Puts a file just opened first; the oldest beyond kMost are dropped.
    static void Add(const QString& path);
    // Forgets them all.
    static void Clear();
};
