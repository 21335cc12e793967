// Files that reach the window from outside: a file dropped on the window, the file named
// on the command line, and the menu entry through which file managers offer the program.
#include <gtest/gtest.h>


#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMap>
#include <QMimeData>
#include <QUrl>

#include "platform/ErrorHandler.h"
#include "strip/WaveRender.h"
#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

// Drags data over the middle of the window and drops it, as a file manager does; returns
// whether the window took the drag and the drop.
struct DropOutcome {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// Sends a drag-enter and then a drop to the window's middle, both synchronously, and records each
// acceptance separately. The drop is sent even when the enter was refused, so a window that
// ignored the enter but still took the drop would be caught.
DropOutcome DragAndDrop(TMainForm& form, QMimeData& data)
{
    // The centre of the window, e.g. a 400 by 300 window gives (200, 150); toPoint() is used for
    // the enter event and the float point for the drop.
    const QPointF middle(form.width() / 2.0, form.height() / 2.0);
    // Copy, move and link are all offered, so a refusal cannot come from the window finding no
    // action it accepts.
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    DropOutcome outcome;
    outcome.enterAccepted = enter.isAccepted();
    QDropEvent drop(middle, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Clearing the flag first means isAccepted() afterwards reflects only what the window's drop
    // handler decided.
    drop.setAccepted(false);
    QApplication::sendEvent(&form, &drop);
    outcome.dropAccepted = drop.isAccepted();
    return outcome;
}

// Returns a new QMimeData that the caller owns; every caller here wraps it in a unique_ptr. An
// empty list gives data that carries no URLs at all.
QMimeData* UrlData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

}  // namespace

TEST(OpenFromOutside, DroppedAudioFileOpensAndAnythingElseIsRefused)
{
    WindowFixture w;
    w.form->show();
    const std::string first = w.files.file("first.wav");
    // The upper-case extension and the space in the name check that matching ignores case and that
    // such names pass through unchanged.
    const std::string dropped = w.files.file("Dropped Song.FLAC");
    const std::string second = w.files.file("second.wav");
    const std::string text = w.files.file("notes.txt");
    ASSERT_TRUE(fixtures::MakeTone(first, 3, 8000, 1));
    ASSERT_TRUE(fixtures::MakeTone(dropped, 4, 8000, 1, {"-f", "flac"}));
    ASSERT_TRUE(fixtures::MakeTone(second, 2, 8000, 1));
    fixtures::WriteFile(text, "not audio");
    // Opening a first file gives every refused drop below a known state that must survive it.
    w.Open(first);
    ASSERT_EQ(w.form->FSourceFile, QString::fromStdString(first));

    struct Refused {
        const char* what;
        std::function<QMimeData*()> make;
    };
    // Each entry builds fresh data, because DragAndDrop's events refer to the data and the loop
    // destroys it after each case.
    const Refused refused[] = {
        {"plain text", [] { auto* d = new QMimeData; d->setText("/tmp/song.mp3"); return d; }},
        {"a file of another kind", [&] { return UrlData({QUrl::fromLocalFile(QString::fromStdString(text))}); }},
        {"a remote file", [] { return UrlData({QUrl("https://example.org/song.mp3")}); }},
        {"two files", [&] {
             return UrlData({QUrl::fromLocalFile(QString::fromStdString(dropped)),
                             QUrl::fromLocalFile(QString::fromStdString(second))});
         }},
        {"no urls", [] { return UrlData({}); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        std::unique_ptr<QMimeData> data(r.make());
        const DropOutcome outcome = DragAndDrop(*w.form, *data);
        EXPECT_FALSE(outcome.enterAccepted);
        EXPECT_FALSE(outcome.dropAccepted);
        // Lets any open that a refused drop queued anyway run before the source file is checked,
        // so a late open cannot slip past.
        QApplication::processEvents();
        EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(first));
    }

    // An audio file, its extension in any case, opens as through the Open button.
    EXPECT_TRUE(w.form->acceptDrops());
    // The dropped file is checked only after the refused cases, so FSourceFile still equals the
    // first file throughout that loop.
    std::unique_ptr<QMimeData> data(UrlData({QUrl::fromLocalFile(QString::fromStdString(dropped))}));
    const DropOutcome outcome = DragAndDrop(*w.form, *data);
    EXPECT_TRUE(outcome.enterAccepted);
    EXPECT_TRUE(outcome.dropAccepted);
    // The open that follows a drop is polled for, because it may complete after sendEvent has
    // returned.
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return w.form->FSourceFile == QString::fromStdString(dropped); }));
    EXPECT_EQ(w.form->lblFilename->Caption(), "File Name: " + QString::fromStdString(dropped));
    EXPECT_EQ(w.form->lblSampleRate->Caption(), "Sample Rate: 8000");
    // The expected width depends on the tone made for this file above; changing that tone's
    // arguments changes this number.
    EXPECT_EQ(w.form->FRender->StripWidth(), 20);
    EXPECT_EQ(w.form->MediaPlayer1->FileName(), QString::fromStdString(dropped));
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    // No dialog was asked: the drop names the file.
    EXPECT_TRUE(w.dialogs.openRequests.size() == 1);
}

TEST(OpenFromOutside, DroppedFileThatCannotBeReadIsToldAndTheEarlierFileStays)
{
    WindowFixture w;
    w.form->show();
    const std::string first = w.files.file("first.wav");
    const std::string broken = w.files.file("broken.mp3");
    ASSERT_TRUE(fixtures::MakeTone(first, 3, 8000, 1));
    // Bytes that no decoder reads, under an audio extension, so the drop is still taken and the
    // failure appears only when the file is read.
    fixtures::WriteFile(broken, std::string(4096, 'x'));
    w.Open(first);
    std::unique_ptr<QMimeData> data(UrlData({QUrl::fromLocalFile(QString::fromStdString(broken))}));
    // Acceptance does not depend on the file's content: this drop is taken although the file
    // cannot be decoded.
    EXPECT_TRUE(DragAndDrop(*w.form, *data).dropAccepted);
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return !w.dialogs.messages.isEmpty(); }));
    EXPECT_EQ(w.dialogs.messages[0].icon, QMessageBox::Critical);
    // The message quotes only the file name, not the full path.
    EXPECT_TRUE(w.dialogs.messages[0].text.startsWith("\"broken.mp3\" is not an audio file that Tallowick can read"))
        << w.dialogs.messages[0].text.toStdString();
    EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(first));
}

TEST(OpenFromOutside, CommandLineOpensItsFile)
{
    WindowFixture w;
    w.form->show();
    const std::string song = w.files.file("song.ogg");
    ASSERT_TRUE(fixtures::MakeTone(song, 5, 22050, 2, {"-c:a", "libvorbis"}));
    const QString path = QString::fromStdString(song);
    struct Case {
        const char* what;
        QStringList arguments;
    };
    const Case cases[] = {
        {"a path", {path}},
        {"a file URL, as some desktops pass it", {QUrl::fromLocalFile(path).toString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the source before each case makes each case prove its own open instead of
        // inheriting the previous one.
        w.form->FSourceFile.clear();
        w.form->OpenFromArguments(c.arguments);
        // Both the path and the file URL must end as the plain local path, so the URL form is
        // turned back into a path.
        EXPECT_EQ(w.form->FSourceFile, path);
        EXPECT_EQ(w.form->lblSampleRate->Caption(), "Sample Rate: 22050");
        EXPECT_EQ(w.form->FRender->StripWidth(), 25);
    }
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    // Opening from arguments must reach no file dialog.
    EXPECT_TRUE(w.dialogs.openRequests.isEmpty());
}

TEST(OpenFromOutside, CommandLineWithoutAFileOrWithABadOneLeavesTheWindowUsable)
{
    WindowFixture w;
    w.form->show();
    // An empty argument list opens nothing and shows nothing.
    w.form->OpenFromArguments({});
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    EXPECT_TRUE(w.form->FSourceFile.isEmpty());

    const std::string missing = w.files.file("gone.mp3");
    w.form->OpenFromArguments({QString::fromStdString(missing)});
    // A missing file yields exactly one critical message, and the window stays shown rather than
    // closing.
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(w.form->FSourceFile.isEmpty());
    EXPECT_TRUE(w.form->isVisible());
    // The same box as the Open button gives for that file.
    RunHandler([&] { w.Open(missing); });
    ASSERT_EQ(w.dialogs.messages.size(), 2);
    // The two texts must match, so both routes report this failure through the same wording.
    EXPECT_EQ(w.dialogs.messages[1].text, w.dialogs.messages[0].text);
    EXPECT_FALSE(w.dialogs.messages[0].text.isEmpty());

    // The window still opens a file afterwards.
    const std::string wav = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 2, 8000, 1));
    w.Open(wav);
    EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(wav));
}

TEST(DesktopEntry, OffersTheProgramForEveryKindOfFileItOpens)
{
    // The path is a string literal joined at compile time to the source-folder macro, so the entry
    // is read from the source tree.
    QFile file(QStringLiteral(TALLOWICK_SOURCE_DIR "/packaging/org.tallowick.Tallowick.desktop"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QString exec, mimeTypes;
    QMap<QString, QString> keys;
    // Every line with an '=' after its first character goes into keys; group headers and comments
    // carry none. QMap::insert replaces, so a key repeated in a later group keeps its last value.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith("Exec="))
            exec = line.mid(5);
        if (line.startsWith("MimeType="))
            mimeTypes = line.mid(9);
        if (const int equals = line.indexOf('='); equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    // The menu shows the entry's kind and comment in the user's language; the program's
    // own name is given for each language and stays as it is.
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "zh_CN", "ja"}) {
        SCOPED_TRACE(language);
        // The program name stays untranslated in every language.
        EXPECT_EQ(keys.value(QString("Name[%1]").arg(language)), "Tallowick");
        for (const char* key : {"GenericName", "Comment"}) {
            const QString translated = keys.value(QString("%1[%2]").arg(key, language));
            EXPECT_FALSE(translated.isEmpty()) << key;
            // A translation equal to the untranslated text fails, so copying the English value
            // into a language key is caught.
            EXPECT_NE(translated, keys.value(key)) << key;
        }
    }
    // A file manager starts the program with the one file chosen.
    EXPECT_EQ(exec, "tallowick %f");
    // SkipEmptyParts drops the empty piece left after the list's closing ';'.
    const QStringList types = mimeTypes.split(';', Qt::SkipEmptyParts);
    for (const char* type : {"audio/mpeg", "audio/x-wav", "audio/wav", "audio/x-ms-wma", "audio/flac", "audio/x-flac",
                             "audio/ogg", "audio/x-vorbis+ogg", "audio/opus", "audio/mp4", "audio/aac", "audio/x-aiff"}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(types.contains(type));
    }
    // The entry as a whole follows the desktop entry rules (a MimeType list ends with ';').
    const auto validated = fixtures::RunTool({"desktop-file-validate", file.fileName().toStdString()});
    EXPECT_EQ(validated.exitCode, 0) << validated.standardOutput << validated.standardError;
    EXPECT_EQ(validated.standardOutput, "");
}
