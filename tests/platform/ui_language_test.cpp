// The window's language chosen from the environment: LANGUAGE, then the locale for
// messages (LC_ALL over LC_MESSAGES over LANG), among the languages Tallowick has.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/UiLanguage.h"

namespace {

using Environment = std::map<std::string, std::string>;

QString ChosenFor(const Environment& environment)
{
    return ChooseUiLanguage([&](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QString() : QString::fromStdString(found->second);
    });
}

struct Case {
    const char* what;
    Environment environment;
    const char* chosen;   // "" for English
};

const Case kCases[] = {
    // Nothing set, or only English.
    {"nothing set", {}, ""},
    {"English locale", {{"LANG", "en_US.UTF-8"}}, ""},
    // The locale for messages: LC_ALL over LC_MESSAGES over LANG.
    {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
    {"LC_MESSAGES over LANG", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "it"},
    {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "fr_FR"}}, "es"},
    {"LC_ALL English over a German LANG", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"an empty LC_ALL does not count", {{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
    // Codeset and modifier suffixes.
    {"codeset and modifier", {{"LANG", "de_DE.UTF-8@euro"}}, "de"},
    {"modifier alone", {{"LANG", "ru_RU@latin"}}, "ru"},
    {"codeset of the exact variant", {{"LANG", "pt_BR.ISO-8859-1"}}, "pt_BR"},
    {"codeset in LANGUAGE", {{"LANGUAGE", "ja_JP.eucJP"}, {"LANG", "en_US.UTF-8"}}, "ja"},
    // LANGUAGE comes before the locale, and its first language we have wins.
    {"LANGUAGE over the locale", {{"LANGUAGE", "de"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
    {"LANGUAGE list in order", {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, "fr"},
    {"unknown languages skipped", {{"LANGUAGE", "eo:nl_NL:sv:it"}, {"LANG", "en_US.UTF-8"}}, "it"},
    {"no known language in LANGUAGE: the locale", {{"LANGUAGE", "eo:nl"}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
    {"empty entries skipped", {{"LANGUAGE", "::es::"}, {"LANG", "en_US.UTF-8"}}, "es"},
    // English ends the search.
    {"en stops the search", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"en_GB stops the search", {{"LANGUAGE", "nl:en_GB:fr"}, {"LANG", "fr_FR.UTF-8"}}, ""},
    {"a known language before en", {{"LANGUAGE", "ru:en"}, {"LANG", "en_US.UTF-8"}}, "ru"},
    // C and POSIX turn LANGUAGE off; C.UTF-8 does not.
    {"C turns LANGUAGE off", {{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
    {"POSIX turns LANGUAGE off", {{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}, ""},
    {"C in LC_ALL over a German LANG", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"C.UTF-8 keeps LANGUAGE", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "de"},
    {"LANGUAGE with no locale set", {{"LANGUAGE", "zh_CN:en"}}, "zh_CN"},
    // Country variants: ours where the language matches, none for traditional Chinese.
    {"pt_PT takes pt_BR", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
    {"bare pt takes pt_BR", {{"LANGUAGE", "pt"}, {"LANG", "en_US.UTF-8"}}, "pt_BR"},
    {"de_AT takes de", {{"LANG", "de_AT.UTF-8"}}, "de"},
    {"fr_CA takes fr", {{"LANGUAGE", "fr_CA"}}, "fr"},
    {"bare zh takes zh_CN", {{"LANGUAGE", "zh"}}, "zh_CN"},
    {"zh_SG takes zh_CN", {{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
    {"zh_TW is English", {{"LANG", "zh_TW.UTF-8"}}, ""},
    {"zh_HK is skipped for the next entry", {{"LANGUAGE", "zh_HK:ja"}, {"LANG", "en_US.UTF-8"}}, "ja"},
    {"zh_MO is skipped", {{"LANGUAGE", "zh_MO"}, {"LANG", "C.UTF-8"}}, ""},
    // Case as people write it.
    {"lower-case country", {{"LANG", "pt_br.utf8"}}, "pt_BR"},
};

}  // namespace

TEST(UiLanguageTest, ChoosesFromTheEnvironmentAsGettextDoes)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChosenFor(c.environment), QString(c.chosen));
    }
}
