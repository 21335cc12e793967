// The title and artist that av writes into a ringtone (-metadata title=TEXT, -metadata
// artist=TEXT), read back as a player reads them, and what they leave unchanged: the
// stream of an MP3 file, the samples of an M4R or Ogg file, the whole of an AMR file.
#include "support/AvRun.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using avrun::AmrLine;
using avrun::M4rLine;
using avrun::Mp3Line;
using avrun::OggLine;
using avrun::RunAv;
using fixtures::ReadFile;

using LineMaker = std::function<std::vector<std::string>(const std::string&, const std::string&, const std::string&,
                                                         const std::string&)>;

const std::string kTitle = "Café – Ü";
const std::u16string kTitleUtf16 = u"Caf\u00E9 \u2013 \u00DC";
const std::string kArtist = "Ünïcødé \"Band\" = 1";
const std::u16string kArtistUtf16 = u"\u00DCn\u00EFc\u00F8d\u00E9 \"Band\" = 1";

// Sources with tags of their own, which no ringtone takes over unasked: a WAV file (the
// MP3 target's common path) and an M4A file (the FFmpeg path).
class RingtoneTagsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"song.wav", "song.m4a"})
            ASSERT_TRUE(fixtures::MakeTone(dir.file(name), 12, 44100, 2,
                                           {"-metadata", "title=Song Title", "-metadata", "artist=Song Artist"}));
    }

    // Runs av on line with the tag arguments before the target; returns the target.
    std::string Cut(const LineMaker& line, const std::string& source, const std::string& target,
                    const std::vector<std::string>& extra)
    {
        std::vector<std::string> args = line(dir.file(source), "00:00:02", "00:00:05", dir.file(target));
        args.insert(args.end() - 1, extra.begin(), extra.end());
        const fixtures::ToolResult run = RunAv(args);
        EXPECT_EQ(run.exitCode, 0) << run.standardError;
        return dir.file(target);
    }

    fixtures::ScratchDir dir;
};

std::vector<std::string> TagArguments(const std::string& title, const std::string& artist)
{
    std::vector<std::string> args;
    if (!title.empty())
        args.insert(args.end(), {"-metadata", "title=" + title});
    if (!artist.empty())
        args.insert(args.end(), {"-metadata", "artist=" + artist});
    return args;
}

// The length of the ID3v2 tag that starts bytes (header included); 0 without one.
std::size_t Id3TagBytes(const std::string& bytes)
{
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0)
        return 0;
    std::size_t size = 0;
    for (int i = 6; i < 10; ++i)
        size = size << 7 | (static_cast<unsigned char>(bytes[std::size_t(i)]) & 0x7F);
    return 10 + size;
}

// The frames of an ID3v2.3 tag at the start of bytes: each frame's identifier and its
// content (the encoding byte and the text, without the terminating zero that v2.3 leaves
// to the writer). None where the file starts with no v2.3 tag.
std::optional<std::map<std::string, std::string>> Id3v23Frames(const std::string& bytes)
{
    const std::size_t end = Id3TagBytes(bytes);
    if (end == 0 || end > bytes.size() || bytes.compare(3, 3, std::string("\x03\x00\x00", 3)) != 0)
        return std::nullopt;
    std::map<std::string, std::string> frames;
    std::size_t pos = 10;
    while (pos + 10 <= end && bytes[pos] != '\0') {
        std::size_t size = 0;
        for (std::size_t i = 4; i < 8; ++i)
            size = size << 8 | static_cast<unsigned char>(bytes[pos + i]);
        if (pos + 10 + size > end)
            return std::nullopt;
        std::string content = bytes.substr(pos + 10, size);
        const std::size_t zero = !content.empty() && content[0] == '\x01' ? 2 : 1;
        if (content.size() > zero && content.compare(content.size() - zero, zero, std::string(zero, '\0')) == 0)
            content.resize(content.size() - zero);
        frames[bytes.substr(pos, 4)] = content;
        pos += 10 + size;
    }
    return frames;
}

// A text frame's content as ID3v2.3 spells it: encoding 0 (ISO-8859-1) for ASCII,
// else encoding 1, UTF-16 with its byte-order mark, little-endian here.
std::string Latin1Frame(const std::string& ascii) { return std::string(1, '\0') + ascii; }

std::string Utf16Frame(const std::u16string& text)
{
    std::string bytes = "\x01\xFF\xFE";
    for (char16_t unit : text) {
        bytes += char(unit & 0xFF);
        bytes += char(unit >> 8);
    }
    return bytes;
}

}  // namespace

// Each ringtone format carries the tags where its players look for them, exact to the
// byte whatever the text holds, and nothing of the source's own tags.
TEST_F(RingtoneTagsTest, TitleAndArtistAreWrittenWhereEachFormatKeepsThem)
{
    struct Case {
        const char* target;
        LineMaker line;
        const char* source;
        std::string title, artist;
        std::vector<std::string> options;
        std::map<std::string, std::string> id3;   // MP3: the frames' contents
        std::vector<std::string> raw;              // what the file's bytes hold
    };
    const Case cases[] = {
        {"native.mp3", Mp3Line, "song.wav", kTitle, kArtist, {},
         {{"TIT2", Utf16Frame(kTitleUtf16)}, {"TPE1", Utf16Frame(kArtistUtf16)}}, {}},
        // Made loud, the MP3 is decoded again to check its peak, tag and all.
        {"ascii.mp3", Mp3Line, "song.wav", "My \"ring\" = 1", "", {"-loudness", "-14"},
         {{"TIT2", Latin1Frame("My \"ring\" = 1")}}, {}},
        {"ffmpeg path.mp3", Mp3Line, "song.m4a", kTitle, "The Testers", {},
         {{"TIT2", Utf16Frame(kTitleUtf16)}, {"TPE1", Latin1Frame("The Testers")}}, {}},
        {"ring.m4r", M4rLine, "song.wav", kTitle, kArtist, {}, {}, {"\xA9nam", "\xA9" "ART"}},
        {"title only.m4r", M4rLine, "song.m4a", "Ring", "", {}, {}, {"\xA9nam"}},
        {"ring.ogg", OggLine, "song.wav", kTitle, kArtist, {}, {}, {"TITLE=" + kTitle, "ARTIST=" + kArtist}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::vector<std::string> extra = c.options;
        const std::vector<std::string> tags = TagArguments(c.title, c.artist);
        extra.insert(extra.end(), tags.begin(), tags.end());
        const std::string target = Cut(c.line, c.source, c.target, extra);

        const std::map<std::string, std::string> probed = fixtures::ProbeTags(target);
        ASSERT_TRUE(probed.count("title")) << "tags: " << probed.size();
        EXPECT_EQ(probed.at("title"), c.title);
        if (c.artist.empty()) {
            EXPECT_FALSE(probed.count("artist"));
        } else {
            ASSERT_TRUE(probed.count("artist"));
            EXPECT_EQ(probed.at("artist"), c.artist);
        }
        for (const auto& [key, value] : probed)
            EXPECT_EQ(value.find("Song"), std::string::npos) << key << "=" << value;

        const std::string bytes = ReadFile(target);
        if (!c.id3.empty()) {
            const auto frames = Id3v23Frames(bytes);
            ASSERT_TRUE(frames) << "an ID3v2.3 tag first";
            for (const auto& [id, content] : c.id3) {
                ASSERT_TRUE(frames->count(id)) << id;
                EXPECT_EQ(frames->at(id), content) << id;
            }
            EXPECT_EQ(frames->count("TPE1"), c.id3.count("TPE1"));
            // The first MPEG frame follows the tag at once.
            const std::size_t audio = Id3TagBytes(bytes);
            ASSERT_LT(audio + 1, bytes.size());
            EXPECT_EQ(static_cast<unsigned char>(bytes[audio]), 0xFF);
            EXPECT_EQ(static_cast<unsigned char>(bytes[audio + 1]) & 0xE0, 0xE0);
        }
        for (const std::string& held : c.raw)
            EXPECT_NE(bytes.find(held), std::string::npos) << held;
    }
}

// Tags change nothing else: an MP3 file is the untagged file with the ID3v2 tag before it,
// byte for byte (the Xing/LAME frame included); an M4R or Ogg file decodes to the very
// samples of the untagged one; an AMR file, which has no tags, is the untagged file. The
// untagged files carry no tags at all.
TEST_F(RingtoneTagsTest, TagsChangeNothingElse)
{
    enum class Kept { StreamAfterTag, Samples, WholeFile };
    struct Case {
        const char* name;
        LineMaker line;
        const char* source;
        Kept kept;
        std::vector<std::string> untaggedMarks;   // what only a tagged file holds
    };
    const Case cases[] = {
        {"native.mp3", Mp3Line, "song.wav", Kept::StreamAfterTag, {"ID3"}},
        {"ffmpeg path.mp3", Mp3Line, "song.m4a", Kept::StreamAfterTag, {"ID3"}},
        {"ring.m4r", M4rLine, "song.wav", Kept::Samples, {"\xA9nam", "\xA9" "ART"}},
        {"ring.ogg", OggLine, "song.wav", Kept::Samples, {"TITLE=", "ARTIST="}},
        {"ring.amr", AmrLine, "song.wav", Kept::WholeFile, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plain = ReadFile(Cut(c.line, c.source, std::string("plain ") + c.name, {}));
        const std::string tagged =
            ReadFile(Cut(c.line, c.source, std::string("tagged ") + c.name, TagArguments(kTitle, kArtist)));
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(fixtures::ProbeTags(dir.file(std::string("plain ") + c.name)).count("title"), 0u);
        for (const std::string& mark : c.untaggedMarks)
            EXPECT_EQ(plain.find(mark), std::string::npos) << mark;
        switch (c.kept) {
        case Kept::StreamAfterTag: {
            EXPECT_EQ(static_cast<unsigned char>(plain[0]), 0xFF) << "an untagged MP3 starts with its first frame";
            const std::size_t tag = Id3TagBytes(tagged);
            ASSERT_GT(tag, 10u);
            EXPECT_TRUE(tagged.substr(tag) == plain) << "the stream after the tag";
            break;
        }
        case Kept::Samples: {
            const auto samples = avrun::DecodeToSamples(dir.file(std::string("plain ") + c.name));
            ASSERT_GT(samples.size(), 44100u * 2 * 4);
            EXPECT_TRUE(samples == avrun::DecodeToSamples(dir.file(std::string("tagged ") + c.name)));
            break;
        }
        case Kept::WholeFile:
            EXPECT_TRUE(tagged == plain);
            break;
        }
    }
}

// A tag av cannot take is told in one line before anything is written: an earlier
// target stays as it was.
TEST_F(RingtoneTagsTest, ARefusedTagLeavesTheTargetAlone)
{
    const std::string target = dir.file("ring.m4r");
    fixtures::WriteFile(target, "an earlier ringtone");
    struct Case {
        std::vector<std::string> tagArgs;
        std::string message;
    };
    const Case cases[] = {
        {{"-metadata", "album=Best"}, "Unknown tag \"album\" for -metadata: expected title or artist\n"},
        {{"-metadata", "Ring"}, "Bad tag \"Ring\" for -metadata: expected title=TEXT or artist=TEXT\n"},
        {{"-metadata", "title=Caf\xE9"}, "The title given with -metadata is not UTF-8 text\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = M4rLine(dir.file("song.wav"), "00:00:02", "00:00:05", target);
        args.insert(args.end() - 1, c.tagArgs.begin(), c.tagArgs.end());
        const fixtures::ToolResult run = RunAv(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError, c.message);
        EXPECT_EQ(ReadFile(target), "an earlier ringtone");
        EXPECT_EQ(avrun::FolderEntries(dir.path()),
                  std::vector<std::string>({"ring.m4r", "song.m4a", "song.wav"}));
    }
}
