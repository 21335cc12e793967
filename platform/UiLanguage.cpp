/*
 * Picks the interface translation from the environment. ChooseUiLanguage gathers candidate
 * entries: the colon-separated LANGUAGE list, then the first non-empty locale variable. MatchEntry
 * strips each entry to language and country with WithoutCodesetAndModifier and compares it with
 * TranslatedLanguages. The first entry that is English or translated ends the search.
 */
#include "platform/UiLanguage.h"

#include <cstdlib>

namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
QString WithoutCodesetAndModifier(QString name)
{
    // With both marks, the cut at '.' comes first, so "de_DE.UTF-8@euro" leaves "de_DE";
    // "sr_RS@latin" has no '.' and is cut at '@'.
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char('@')}) {
        const int cut = name.indexOf(mark);
        if (cut >= 0)
            name.truncate(cut);
    }
    return name.trimmed();
}

enum class Match { None, English, Translated };

// Whether one entry ("fr", "fr_CA", "zh_TW") names English, one of our languages or
// neither; our language's name goes to chosen.
Match MatchEntry(const QString& rawEntry, QString& chosen)
{
    const QString entry = WithoutCodesetAndModifier(rawEntry);
    if (entry.isEmpty())
        return Match::None;
    // Case is normalised, so "PT_br" yields language "pt" and country "BR" and can match "pt_BR".
    const QString language = entry.section('_', 0, 0).toLower();
    const QString country = entry.section('_', 1, 1).toUpper();
    if (language == QLatin1String("en"))
        return Match::English;
    // None rather than English, so the search goes on to the next entry.
    if (language == QLatin1String("zh") &&
        (country == QLatin1String("TW") || country == QLatin1String("HK") || country == QLatin1String("MO")))
        return Match::None;
    const QString exact = country.isEmpty() ? language : language + '_' + country;
    for (const QString& ours : TranslatedLanguages())
        if (ours == exact) {
            chosen = ours;
            return Match::Translated;
        }
    // Fallback by language alone when no exact entry matched: "pt_PT" or "pt" takes "pt_BR", and
    // "fr_CA" takes "fr".
    for (const QString& ours : TranslatedLanguages())
        if (ours.section('_', 0, 0) == language) {
            chosen = ours;
            return Match::Translated;
        }
    return Match::None;
}

}  // namespace

const QStringList& TranslatedLanguages()
{
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                       QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("pl"),
                                       QStringLiteral("ru"), QStringLiteral("zh_CN"), QStringLiteral("ja")};
    return languages;
}

QString ChooseUiLanguage(const EnvironmentLookup& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An unset variable reads as empty, so the loop moves on; if all three are empty, locale
        // stays empty.
        locale = environment(name).trimmed();
        if (!locale.isEmpty())
            break;
    }
    // Only the bare "C" and "POSIX" turn LANGUAGE off: "C.UTF-8", the usual locale of a
    // container or a minimal system, keeps a LANGUAGE its user set.
    const bool plainC = locale == QLatin1String("C") || locale == QLatin1String("POSIX");

    QStringList entries;
    if (!plainC)
        entries = environment("LANGUAGE").split(':', Qt::SkipEmptyParts);
    // The locale goes last, so LANGUAGE entries win; an empty locale gives Match::None.
    entries << locale;
    for (const QString& entry : entries) {
        QString chosen;
        switch (MatchEntry(entry, chosen)) {
        case Match::English:
            return QString();
        case Match::Translated:
            return chosen;
        case Match::None:
            break;
        }
    }
    return QString();
}

QString ChooseUiLanguage()
{
    // getenv returns null for an unset variable, which becomes an empty string here.
    return ChooseUiLanguage([](const char* name) { return QString::fromLocal8Bit(std::getenv(name)); });
}
