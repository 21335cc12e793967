#include "export/CommandLine.h"

#include "base/Utf8Text.h"
#include "platform/FileExtension.h"

#include <algorithm>
#include <utility>

const char* const kMp3CommandTemplate = "av -i %s -ss %s -t %s -acodec mp3 -ab 64 -ac 2 \"%s\"";
const char* const kAmrCommandTemplate = "av -i %s -ss %s -t %s -f amr -acodec amr_nb -ab 32 -ac 1 -ar 8000 \"%s\"";
const char* const kM4rCommandTemplate = "av -i %s -ss %s -t %s -f ipod -acodec aac -ab 128 -ac 2 -ar 44100 \"%s\"";
const char* const kOggCommandTemplate =
    "av -i %s -ss %s -t %s -f ogg -acodec libvorbis -ab 128 -ac 2 -ar 44100 \"%s\"";
const char* const kPreviewCommandTemplate = "av -i %s -ss %s -t %s -f wav -acodec pcm_s16le \"%s\"";

namespace {

constexpr const char* kSlot = "%s";
constexpr const char* kQuotedSlot = "\"%s\"";

// One word of a command line: the argument it passes, and how the text form shows it.
struct Word {
    std::string argument;
    std::string shown;
};

// The template's blank-separated words, a slot word (quoted or not) standing for its
// whole value, the values taken in order.
std::vector<Word> TemplateWords(const char* commandTemplate, const std::vector<std::string>& values)
{
    const std::string text = commandTemplate;
    std::vector<Word> words;
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string word = text.substr(pos, end - pos);
        pos = end + 1;
        if ((word == kSlot || word == kQuotedSlot) && next < values.size()) {
            const std::string& value = values[next++];
            words.push_back({value, word == kSlot ? value : "\"" + value + "\""});
        } else if (!word.empty()) {
            words.push_back({word, word});
        }
    }
    return words;
}

// The tool's words for the options and the tags, in the order they are given.
std::vector<Word> OptionWords(const ExportOptions& options, const ExportTags& tags)
{
    std::vector<Word> words;
    if (options.fadeInOut) {
        words.insert(words.end(), {{"-fade", "-fade"}, {"500", "500"}});
    } else if (options.fadeOutMs > 0) {
        const std::string length = std::to_string(options.fadeOutMs);
        words.insert(words.end(), {{"-fadeout", "-fadeout"}, {length, length}});
    }
    if (options.makeLoud)
        words.insert(words.end(), {{"-loudness", "-loudness"}, {"-14", "-14"}});
    if (options.keepBelowFullScale)
        words.insert(words.end(), {{"-ceiling", "-ceiling"}, {"-0.5", "-0.5"}});
    for (const auto& [key, text] : {std::pair{"title=", &tags.title}, std::pair{"artist=", &tags.artist}}) {
        if (text->empty())
            continue;
        const std::string argument = key + *text;
        words.insert(words.end(), {{"-metadata", "-metadata"}, {argument, "\"" + argument + "\""}});
    }
    return words;
}

}  // namespace

ExportTags RingtoneTags(const std::string& target, const std::string& artist)
{
    const std::string name = target.substr(target.rfind('/') + 1);
    // A file name need not be UTF-8, a tag must be: bytes that are not show as U+FFFD.
    return {base::WithReplacementCharacters(name.substr(0, name.size() - FileExtension(name).size())), artist};
}

ToolCommandLine FillCommandTemplate(const char* commandTemplate, const std::string& source, const std::string& startTime,
                                 const std::string& cutLength, const std::string& target,
                                 const ExportOptions& options, const ExportTags& tags)
{
    std::vector<Word> words = TemplateWords(commandTemplate, {source, startTime, cutLength, target});
    // The options and the tags go before the target's slot, the template's last word.
    const std::vector<Word> optionWords = OptionWords(options, tags);
    words.insert(words.end() - 1, optionWords.begin(), optionWords.end());
    ToolCommandLine line;
    for (const Word& word : words) {
        if (!line.arguments.empty())
            line.text += ' ';
        line.text += word.shown;
        line.arguments.push_back(word.argument);
    }
    return line;
}

const char* CommandTemplateFor(const std::string& target)
{
    if (HasExtension(target, ".mp3"))
        return kMp3CommandTemplate;
    if (HasExtension(target, ".amr"))
        return kAmrCommandTemplate;
    if (HasExtension(target, ".m4r"))
        return kM4rCommandTemplate;
    if (HasExtension(target, ".ogg"))
        return kOggCommandTemplate;
    return nullptr;
}
