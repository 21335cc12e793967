#pragma once
// The language the window speaks, chosen from the environment the way gettext programs
// choose theirs, among the languages Tallowick is translated into.
#include <QString>
#include <QStringList>
#include <functional>

// The languages with a translation, as their catalogue names: "de", "pt_BR", "zh_CN" ...
const QStringList& TranslatedLanguages();

// Reads one environment variable; empty when it is unset.
using EnvironmentLookup = std::function<QString(const char* name)>;

// The translation to use, or an empty string for the English texts.
//   - The locale for messages is the first set of LC_ALL, LC_MESSAGES and LANG
//     ("de_DE.UTF-8@euro" counts as "de_DE").
//   - LANGUAGE, a list such as "pt_BR:pt:en", comes before it unless that locale is the
//     bare "C" or "POSIX" (as gettext ignores it there). Unlike gettext, LANGUAGE also
//     counts with "C.UTF-8" and when no locale variable is set at all.
//   - In each list the first entry that names a translated language wins; "en" (any
//     English) stops the search with English. A language without our country variant
//     takes our variant ("pt_PT" and "pt" take "pt_BR"), except that Chinese written in
//     traditional characters (zh_TW, zh_HK, zh_MO) is not given the simplified one.
QString ChooseUiLanguage(const EnvironmentLookup& environment);
// The same from this process's environment.
QString ChooseUiLanguage();
