#pragma once
// The language of the page a phone opens: the first of the phone's languages (its
// Accept-Language header) that Tallowick has a catalogue of, and the page's texts from
// that catalogue. The page speaks the phone's language, whatever language the window
// speaks, so its texts are looked up in the language's own catalogue rather than in the
// ones the window installed.
#include <string>

namespace phone {

// Our catalogue's name for the best language of an Accept-Language header (RFC 9110:
// "de-DE,de;q=0.9,en;q=0.8"): the languages in the order of their q-values (the order
// written among equal ones; q=0 means not at all), each matched as the window matches a
// locale: "de-DE" and "de" take "de", "pt-PT" takes "pt_BR", "zh", "zh-CN" and "zh-Hans"
// take "zh_CN", but Chinese in traditional characters ("zh-TW", "zh-Hant") takes none.
// Empty for English: when English comes first, or no language of ours is asked for.
std::string PageLanguageFor(const std::string& acceptLanguage);

// The page's lang attribute for a catalogue's name: "de", "pt-BR", "zh-CN"; "en" for empty.
std::string HtmlLanguageTag(const std::string& language);

// A page text in the language (a catalogue's name; empty for English), from our catalogue
// of it under the context given; the English text itself where there is no translation.
// Safe from any thread.
std::string PageText(const std::string& language, const char* context, const char* source);

}  // namespace phone
