#pragma once
// A file dialog's filter made of fixed entries, with each description in the window's
// language. The descriptions are marked QT_TRANSLATE_NOOP("TMainForm", ...) where the
// entries are listed; the patterns stay as they are.
#include <QString>
#include <cstddef>

struct FilterEntry {
    const char* description;   // with its pattern kept in brackets: "Wave Files (*.wav)"
    const char* pattern;       // "*.wav"
};

// "description|pattern|description|pattern..." in the entries' order.
QString TranslatedFilter(const FilterEntry* entries, std::size_t count);

template <std::size_t N>
QString TranslatedFilter(const FilterEntry (&entries)[N])
{
    return TranslatedFilter(entries, N);
}
