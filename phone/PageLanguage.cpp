/*
 * Picks the page's language from an Accept-Language header and translates the page's texts.
 * WeightedTags parses the header into lower-case tags sorted by q-value. PageLanguageFor then
 * matches each tag against TranslatedLanguages until English or one of ours matches. PageText
 * looks texts up through one shared PageCatalogues, which loads each language's QTranslator on
 * first use and keeps it under a mutex.
 */
#include "phone/PageLanguage.h"

#include "platform/UiLanguage.h"
#include "platform/WindowTranslation.h"

#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace phone {

namespace {

// More languages than any browser sends; the rest of a longer header is not read.
constexpr size_t kMostLanguages = 32;

// Only spaces and tabs are trimmed. Text that is all blanks becomes empty.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The result always has at least one part, and empty pieces are kept: "a,,b" gives "a", "", "b".
// Callers can therefore index [0] safely.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// A q-value (RFC 9110: 0 to 1 with at most three decimals); -1 for a malformed one.
double QValue(const std::string& text)
{
    // A leading digit is required, which rejects forms strtod would accept, such as "+1", "-0", "
    // 1" or "inf". The end check rejects trailing text like "0.8x", and "1.5" fails the range
    // check.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0]))))
        return -1;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || value < 0 || value > 1)
        return -1;
    return value;
}

struct WeightedTag {
    std::string tag;
    double weight;
};

// The header's language tags with their weights, best first, leaving out those with
// q=0 and the malformed ones.
std::vector<WeightedTag> WeightedTags(const std::string& header)
{
    std::vector<WeightedTag> tags;
    for (const std::string& item : Split(header, ',')) {
        // The count is of tags kept, so items that were dropped (q=0, malformed, empty) do not use
        // up the limit.
        if (tags.size() == kMostLanguages)
            break;
        const std::vector<std::string> parameters = Split(item, ';');
        const std::string tag = Lower(Trimmed(parameters[0]));
        if (tag.empty())
            continue;
        double weight = 1;
        for (size_t i = 1; i < parameters.size(); ++i) {
            const std::string parameter = Lower(Trimmed(parameters[i]));
            // This is a prefix test. If an item has several q parameters, the last one wins, and a
            // malformed one gives -1, which then drops the tag.
            if (parameter.rfind("q=", 0) == 0)
                weight = QValue(parameter.substr(2));
        }
        if (weight > 0)
            tags.push_back({tag, weight});
    }
    // Tags are sorted by weight, highest first. Tags of equal weight keep the order the header
    // wrote them in.
    std::stable_sort(tags.begin(), tags.end(), [](const WeightedTag& a, const WeightedTag& b) { return a.weight > b.weight; });
    return tags;
}

enum class Match { None, English, Ours };

// Whether a language tag ("de-de", "zh-hant-tw", lower case) names English, one of our
// languages (its catalogue's name goes to chosen) or neither.
Match MatchTag(const std::string& tag, std::string& chosen)
{
    const std::vector<std::string> subtags = Split(tag, '-');
    const std::string& language = subtags[0];
    std::string script, region;
    // The first 4-letter subtag before any region is taken as the script, and the first 2- or
    // 3-letter subtag as the region. Later subtags are ignored. For example, "zh-hant-tw" gives
    // script "hant" and region "tw".
    for (size_t i = 1; i < subtags.size(); ++i) {
        if (subtags[i].size() == 4 && script.empty() && region.empty())
            script = subtags[i];
        else if ((subtags[i].size() == 2 || subtags[i].size() == 3) && region.empty())
            region = subtags[i];
    }
    if (language == "en")
        return Match::English;
    // Chinese in traditional characters is not given the simplified catalogue.
    if (language == "zh" && (script == "hant" || (script.empty() && (region == "tw" || region == "hk" || region == "mo"))))
        return Match::None;
    std::string upperRegion = region;
    for (char& c : upperRegion)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    // "de-de" becomes the catalogue name "de_DE". If there is no exact match, the loop below takes
    // the first of our catalogues in the same language, in TranslatedLanguages order; for example,
    // "pt-pt" becomes "pt_BR".
    const std::string exact = region.empty() ? language : language + "_" + upperRegion;
    const QStringList& ours = TranslatedLanguages();
    for (const QString& name : ours)
        if (name.toStdString() == exact) {
            chosen = exact;
            return Match::Ours;
        }
    for (const QString& name : ours)
        if (name.section('_', 0, 0).toStdString() == language) {
            chosen = name.toStdString();
            return Match::Ours;
        }
    return Match::None;
}

// The catalogues read so far, each once, for the whole run: the page is made on the
// server's threads, any number of times.
class PageCatalogues {
public:
    // The lock is held across both loading and translating. A catalogue that fails to load is
    // stored as null, so it is not tried again. A missing or empty translation falls back to the
    // English source.
    std::string Translate(const std::string& language, const char* context, const char* source)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = catalogues_.find(language);
        if (found == catalogues_.end()) {
            auto catalogue = std::make_unique<QTranslator>();
            if (!catalogue->load(WindowTranslation::CataloguePath(QString::fromStdString(language))))
                catalogue.reset();
            found = catalogues_.emplace(language, std::move(catalogue)).first;
        }
        if (found->second) {
            const QString text = found->second->translate(context, source);
            if (!text.isEmpty())
                return text.toStdString();
        }
        return source;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<QTranslator>> catalogues_;
};

}  // namespace

// The first tag that matches English ends the search with English, even if a later tag is one of
// ours. A tag with no match moves on to the next one.
std::string PageLanguageFor(const std::string& acceptLanguage)
{
    for (const WeightedTag& tag : WeightedTags(acceptLanguage)) {
        std::string chosen;
        switch (MatchTag(tag.tag, chosen)) {
        case Match::English:
            return {};
        case Match::Ours:
            return chosen;
        case Match::None:
            break;
        }
    }
    return {};
}

std::string HtmlLanguageTag(const std::string& language)
{
    if (language.empty())
        return "en";
    std::string tag = language;
    // "pt_BR" becomes "pt-BR".
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::string PageText(const std::string& language, const char* context, const char* source)
{
    if (language.empty())
        return source;
    // The function-local static is built once, even when the first calls come from several threads
    // at the same time. English never reaches it.
    static PageCatalogues catalogues;
    return catalogues.Translate(language, context, source);
}

}  // namespace phone
