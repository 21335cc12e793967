// File names kept as their bytes in the window's texts: any name the system allows goes
// to text and back unchanged, is shown with U+FFFD for its odd bytes, and a name that a
// file dialog shows with U+FFFD is found again in its folder.
#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>

#include "platform/ChosenPath.h"
#include "platform/FilePathBytes.h"
#include "support/Fixtures.h"

namespace {

struct NameCase {
    const char* what;
    QByteArray bytes;
    QString shown;   // as the window shows it
};

const QString kFffd(QChar(0xFFFD));

}  // namespace

TEST(FilePathBytes, EveryNameGoesToTextAndBackUnchangedAndShowsItsOddBytesAsReplacementCharacters)
{
    const NameCase cases[] = {
        {"ISO-8859-1", "/m/caf\xE9 song.mp3", "/m/caf" + kFffd + " song.mp3"},
        {"a lone continuation byte", "\x80.wav", kFffd + ".wav"},
        {"a sequence cut short", "a\xE2\x82 b", "a" + kFffd + kFffd + " b"},
        {"an overlong slash", "x\xC0\xAFy", "x" + kFffd + kFffd + "y"},
        {"an encoded surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        {"0xFF and 0xFE", "\xFF\xFE", kFffd + kFffd},
        {"valid UTF-8 with accents and CJK", "/m/Café – 歌.mp3", QString::fromUtf8("/m/Café – 歌.mp3")},
        {"past U+FFFF, then an odd byte", "\xF0\x9D\x84\x9E\x80", QString::fromUtf8("\xF0\x9D\x84\x9E") + kFffd},
        {"past U+FFFF whose low half looks like an escape", "\xF0\x90\x82\x80", QString::fromUtf8("\xF0\x90\x82\x80")},
        {"ASCII", "/tmp/song.mp3", "/tmp/song.mp3"},
        {"empty", "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = PathFromBytes(c.bytes);
        EXPECT_EQ(PathToBytes(path), c.bytes);
        EXPECT_EQ(PathToStdString(path), c.bytes.toStdString());
        EXPECT_EQ(PathFromStdString(c.bytes.toStdString()), path);
        EXPECT_EQ(PathForDisplay(path), c.shown);
        EXPECT_EQ(HasBytesOutsideUtf8(path), c.shown.contains(kFffd));
        // Well-formed UTF-8 is the same text as Qt makes of it.
        if (!c.shown.contains(kFffd)) {
            EXPECT_EQ(path, QString::fromUtf8(c.bytes));
        }
    }
}

TEST(FilePathBytes, EveryByteButNulAloneOrAfterAnAccentGoesToTextAndBack)
{
    for (int b = 1; b < 256; ++b) {
        for (const QByteArray& prefix : {QByteArray(), QByteArray("\xC3\xA9"), QByteArray("\xE6\xAD")}) {
            const QByteArray bytes = prefix + char(b) + "x";
            EXPECT_EQ(PathToBytes(PathFromBytes(bytes)), bytes) << b;
        }
    }
}

// A file URL as a desktop's dialog or a drag gives it: its percent-encoded bytes are the
// name, whatever they are; a URL of a UTF-8 name made by Qt is the same name.
TEST(FilePathBytes, FileUrlsGiveTheBytesTheySpell)
{
    struct Case {
        const char* what;
        QUrl url;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"ISO-8859-1 from a portal", QUrl("file:///m/caf%E9%20song.mp3"), "/m/caf\xE9 song.mp3"},
        {"UTF-8 spelled in percents", QUrl("file:///m/Caf%C3%A9.mp3"), "/m/Caf\xC3\xA9.mp3"},
        {"made by Qt from a UTF-8 name", QUrl::fromLocalFile(QString::fromUtf8("/m/Café 歌.mp3")),
         "/m/Caf\xC3\xA9 \xE6\xAD\x8C.mp3"},
        {"a percent sign in the name", QUrl::fromLocalFile("/m/100% loud.mp3"), "/m/100% loud.mp3"},
        {"a hash and a question mark", QUrl::fromLocalFile("/m/#1 hit?.mp3"), "/m/#1 hit?.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PathToBytes(PathFromFileUrl(c.url)), c.bytes);
    }
}

TEST(FilePathBytes, CommandLineArgumentsKeepTheirBytes)
{
    char program[] = "tallowick";
    char latin1[] = "caf\xE9.mp3";
    char utf8[] = "Caf\xC3\xA9.mp3";
    char* argv[] = {program, latin1, utf8, nullptr};
    const QStringList arguments = ArgumentsAsPaths(3, argv);
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(PathToBytes(arguments[0]), QByteArray("caf\xE9.mp3"));
    EXPECT_EQ(arguments[1], QString::fromUtf8("Café.mp3"));
}

TEST(ChosenPath, ANameShownWithReplacementCharactersIsFoundInItsFolder)
{
    fixtures::ScratchDir dir;
    const std::string folderName = "Alb\xFCm";
    ASSERT_EQ(mkdir(dir.file(folderName).c_str(), 0700), 0);
    const std::string song = dir.file(folderName + "/caf\xE9 song.mp3");
    fixtures::WriteFile(song, "x");
    fixtures::WriteFile(dir.file("plain.mp3"), "x");
    // The same names shown alike: the dialog answers with either, and neither is picked.
    fixtures::WriteFile(dir.file("twin\xE8.mp3"), "x");
    fixtures::WriteFile(dir.file("twin\xE9.mp3"), "x");
    const QString shownDir = QString::fromStdString(dir.path());

    struct Case {
        const char* what;
        QString shown;              // the dialog's answer
        QByteArray path;            // the file it stands for
    };
    const Case cases[] = {
        {"a folder and a file that are not UTF-8",
         QFile::decodeName(QByteArray::fromStdString(song)), QByteArray::fromStdString(song)},
        {"a UTF-8 name is kept", shownDir + "/plain.mp3", QByteArray::fromStdString(dir.file("plain.mp3"))},
        {"a file that is not there is kept as given", shownDir + "/gon" + kFffd + ".mp3",
         QByteArray::fromStdString(dir.file("gon\xEF\xBF\xBD.mp3"))},
        {"a name with U+FFFD of its own is itself", shownDir + "/" + kFffd, QByteArray::fromStdString(dir.file("\xEF\xBF\xBD"))},
    };
    fixtures::WriteFile(dir.file("\xEF\xBF\xBD"), "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChosenPath chosen = ResolveChosenPath(c.shown);
        EXPECT_TRUE(chosen.refusal.isEmpty()) << chosen.refusal.toStdString();
        EXPECT_EQ(PathToBytes(chosen.path), c.path);
    }

    const ChosenPath twins = ResolveChosenPath(shownDir + "/twin" + kFffd + ".mp3");
    EXPECT_TRUE(twins.path.isEmpty());
    EXPECT_EQ(twins.refusal, "More than one file in \"" + shownDir + "\" is shown as \"twin" + kFffd +
                                 ".mp3\". Please rename them so that they can be told apart.");
}
