/*
 * Translates each description in the TMainForm context and joins it and its pattern, in order,
 * with bars.
 */
#include "app/DialogFilter.h"

#include <QCoreApplication>
#include <QStringList>

QString TranslatedFilter(const FilterEntry* entries, std::size_t count)
{
    QStringList parts;
    for (std::size_t i = 0; i < count; ++i)
        parts << QCoreApplication::translate("TMainForm", entries[i].description) << entries[i].pattern;
    return parts.join('|');
}
