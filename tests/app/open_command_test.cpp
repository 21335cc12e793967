// The Open command on the real window: labels, strip width, source path, failures, and a
// second open during a slow scan.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/ErrorHandler.h"
#include "platform/LocaleTime.h"
#include "strip/WaveRender.h"
#include "support/HostileSources.h"
#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

// The five property captions, read together so that a test can compare the window before and after
// an open that should leave it unchanged.
struct Labels {
    QString filename, sampleRate, length, bitrate, channel;
};

// Copies the captions of the five property labels from the form as they stand; nothing is
// formatted here, so each value is the label text exactly as the window set it.
Labels Read(const TMainForm& form)
{
    return {form.lblFilename->Caption(), form.lblSampleRate->Caption(), form.lblLength->Caption(),
            form.lblBitrate->Caption(), form.lblChannel->Caption()};
}

}  // namespace

// Each kind of file goes through the fake Open dialog in turn, each open replacing the last. The
// column counts follow five columns per whole second: 205 s gives 1025, 7.5 s shows as 7 s and
// gives 35, 4.2 s gives 20 and 3 s gives 15.
TEST(OpenCommand, PropertiesAndStripOfEachKindOfFile)
{
    WindowFixture w;
    const std::string mp3 = w.files.file("song.mp3");
    const std::string capitals = w.files.file("SONG.MP3");
    const std::string wav = w.files.file("tone.wav");
    const std::string wma = w.files.file("tone.wma");
    const std::string mono = w.files.file("mono.mp3");
    // 3:25 at 128 kbit/s without a tag, so that the file's length gives the time exactly.
    ASSERT_TRUE(fixtures::MakeTone(mp3, 205, 44100, 2, {"-c:a", "libmp3lame", "-b:a", "128k", "-write_xing", "0", "-id3v2_version", "0"}));
    // The upper-case file holds the same MPEG stream with the same length and bitrate, so only the
    // case of the extension differs between the first two cases.
    ASSERT_TRUE(fixtures::Ffmpeg({"-i", mp3, "-c", "copy", "-f", "mp3", capitals}));
    ASSERT_TRUE(fixtures::MakeTone(wav, 7.5, 22050, 1));
    ASSERT_TRUE(fixtures::MakeTone(wma, 4.2, 44100, 2, {"-c:a", "wmav2"}));
    ASSERT_TRUE(fixtures::MakeTone(mono, 3, 22050, 1, {"-c:a", "libmp3lame", "-b:a", "32k", "-write_xing", "0"}));

    struct Case {
        std::string path;
        Labels labels;
        int columns;
    };
    const QString q = QString::fromStdString(mp3);
    const Case cases[] = {
        {mp3, {"File Name: " + q, "Sample Rate: 44100", "Time Length: " + LongTimeText(QTime(0, 3, 25)), "Bitrate: 128", "Channel: Stereo"}, 1025},
        // ".MP3" is examined by the MPEG reader as ".mp3" is.
        {capitals, {"File Name: " + QString::fromStdString(capitals), "Sample Rate: 44100", "Time Length: " + LongTimeText(QTime(0, 3, 25)), "Bitrate: 128", "Channel: Stereo"}, 1025},
        // Other files get their properties from the decoder: 22050 Hz x 16 bits = 352.8 kbit/s.
        {wav, {"File Name: " + QString::fromStdString(wav), "Sample Rate: 22050", "Time Length: " + LongTimeText(QTime(0, 0, 7)), "Bitrate: 352", "Channel: Mono"}, 35},
        {wma, {"File Name: " + QString::fromStdString(wma), "Sample Rate: 44100", "Time Length: " + LongTimeText(QTime(0, 0, 4)), "Bitrate: 128", "Channel: Stereo"}, 20},
        {mono, {"File Name: " + QString::fromStdString(mono), "Sample Rate: 22050", "Time Length: " + LongTimeText(QTime(0, 0, 3)), "Bitrate: 32", "Channel: Mono"}, 15},
    };
    // Shown, so that the strip's scroll area lays itself out.
    w.form->show();
    // Every case reuses the same window, so each open has to fully replace the labels, strip and
    // player state left by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        w.Open(c.path);
        const Labels labels = Read(*w.form);
        EXPECT_EQ(labels.filename, c.labels.filename);
        EXPECT_EQ(labels.sampleRate, c.labels.sampleRate);
        EXPECT_EQ(labels.length, c.labels.length);
        EXPECT_EQ(labels.bitrate, c.labels.bitrate);
        EXPECT_EQ(labels.channel, c.labels.channel);
        EXPECT_EQ(w.form->FRender->StripWidth(), c.columns);
        EXPECT_EQ(w.form->imgWave->width(), c.columns);
        // The strip scrolls over all its columns, and what is shown is drawn from the strip.
        const int viewport = w.form->ScrollBoxWave->viewport()->width();
        // The scroll range is the columns the viewport cannot show, never below zero: a 15-column
        // strip in a wider viewport gives a maximum of 0.
        EXPECT_EQ(w.form->ScrollBoxWave->horizontalScrollBar()->maximum(), std::max(c.columns - viewport, 0));
        // The visible image is cut to the viewport, so a 1025-column strip shows only a viewport's
        // width while a short one shows all its columns.
        EXPECT_EQ(w.form->imgWave->VisibleImage().width(), std::min(c.columns, viewport));
        // The wave image keeps the same height whatever the file, so only its width follows the
        // strip.
        EXPECT_EQ(w.form->imgWave->height(), 152);
        EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(c.path));
        EXPECT_EQ(w.form->lblFilename->Hint(), c.labels.filename);
        EXPECT_TRUE(w.form->imgAd->isHidden());
        EXPECT_FALSE(w.form->ScrollBoxWave->isHidden());
        // Mode 1 is the state right after an open; the other tests expect 0 with nothing open and
        // 2 while playing.
        EXPECT_EQ(w.form->MediaPlayer1->Mode(), 1);
    }
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    // w.Open goes through the fake Open dialog, so the dialog's first request carries the filter
    // the window builds.
    ASSERT_FALSE(w.dialogs.openRequests.isEmpty());
    // The described entries in their order, the first of them selected, then one entry for
    // every kind of file the decoder reads.
    EXPECT_EQ(w.dialogs.openRequests[0].filter,
              "Mp3 Music Files (*.mp3)|*.mp3|Wave Files (*.wav)|*.wav|WMA Files (*.wma)|*.wma|All Files (*.*)|*.*|"
              "All Audio Files (*.mp3;*.wav;*.wma;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac;*.aiff)|"
              "*.mp3;*.wav;*.wma;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac;*.aiff");
    // TranslateFilter turns the pipe-separated filter into Qt name filters, replacing the
    // semicolons between patterns with spaces; only its last entry is checked here.
    EXPECT_EQ(TranslateFilter(w.dialogs.openRequests[0].filter).last(),
              "All Audio Files (*.mp3 *.wav *.wma *.flac *.ogg *.oga *.opus *.m4a *.aac *.aiff)");
}

// At 0.6 s the file has no whole second: the length shows 0:00 and the strip gets no columns, so a
// begin marker at 300 cannot stay where it is.
TEST(OpenCommand, ShortFileGivesNoColumnsAndTheSelectionMovesToItsStart)
{
    WindowFixture w;
    const std::string wav = w.files.file("short.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 0.6, 8000, 1));
    w.form->FRender->SetBeginPos(300);
    w.Open(wav);
    EXPECT_EQ(w.form->lblLength->Caption(), "Time Length: " + LongTimeText(QTime(0, 0)));
    EXPECT_EQ(w.form->FRender->StripWidth(), 0);
    EXPECT_EQ(w.form->imgWave->width(), 0);
    EXPECT_EQ(w.form->FRender->BeginPos(), 0) << "a marker beyond the end moves to the start";
    EXPECT_EQ(w.form->FRender->EndPos(), 0);
    EXPECT_EQ(w.form->FRender->CursorPos(), 20);
}

// A selection that fits the strip is kept as it is, even reversed. Otherwise it moves to the
// start, keeps its length and is capped at the strip's width. With 50 columns: 45..60 ends past 50
// and becomes 0..15; 200..230 becomes 0..30; 150..20 spans 130 columns and becomes 0..50.
TEST(OpenCommand, MarkersBeyondTheEndOfTheFileMoveToItsStart)
{
    WindowFixture w;
    // Ten seconds: 50 columns.
    const std::string wav = w.files.file("ten.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 10, 8000, 1));
    struct Case {
        int begin, end;
        int expectedBegin, expectedEnd;
    };
    const Case cases[] = {
        {10, 40, 10, 40},    // within the file: kept
        {40, 50, 40, 50},    // ends at the file's end: kept
        {30, 10, 30, 10},    // reversed and within: kept as they are
        {45, 60, 0, 15},     // past the end: to the start, same length
        {100, 150, 0, 50},   // the initial selection lies wholly past the end
        {150, 20, 0, 50},    // reversed and longer than the file: the whole file
        {-10, 60, 0, 50},    // longer than the file: the whole file
        {200, 230, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin << ".." << c.end);
        w.form->FRender->SetBeginPos(c.begin);
        w.form->FRender->SetEndPos(c.end);
        w.Open(wav);
        EXPECT_EQ(w.form->FRender->BeginPos(), c.expectedBegin);
        EXPECT_EQ(w.form->FRender->EndPos(), c.expectedEnd);
        // Whatever the markers were, the selection's right edge never goes past the last column.
        EXPECT_LE(w.form->FRender->SelRight(), w.form->FRender->StripWidth());
    }
    // What Save then cuts lies within the file.
    w.form->FRender->SetBeginPos(120);
    // A selection of 60 columns is longer than the 50-column strip, so it becomes the whole file:
    // columns 0..50, which at five columns per second is 0 s to 10 s.
    w.form->FRender->SetEndPos(180);
    w.Open(wav);
    EXPECT_EQ(w.form->FRender->BeginSecond(), 0);
    EXPECT_EQ(w.form->FRender->EndSecond(), 10);
}

// An empty answer stands for the user cancelling the dialog; the window keeps its empty state,
// including the picture shown while no file is open.
TEST(OpenCommand, CancelledDialogChangesNothing)
{
    WindowFixture w;
    w.dialogs.openAnswers.push_back(std::nullopt);
    w.form->btnOpenClick(w.form->btnOpen);
    EXPECT_EQ(w.form->lblFilename->Caption(), "File Name:");
    EXPECT_TRUE(w.form->FSourceFile.isEmpty());
    EXPECT_TRUE(w.form->MediaPlayer1->FileName().isEmpty());
    EXPECT_EQ(w.form->MediaPlayer1->Mode(), 0);
    EXPECT_FALSE(w.form->imgAd->isHidden());
}

// Each bad file is tried after a good one has been opened, and the good one must stay loaded and
// playable. RunHandler lets the thrown error reach the error box, as it would after a real click.
TEST(OpenCommand, FailedOpenNamesTheFileAndTheEarlierFileStaysPlayable)
{
    WindowFixture w;
    const std::string wav = w.files.file("good.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 4, 8000, 1));
    struct Case {
        std::string name;
        std::string bytes;
        QString text;
    };
    // Plain text, an ID3 header followed only by filler, and an empty file each fail in the
    // decoder; its reason is given in parentheses after the file's name.
    const Case cases[] = {
        {"notes.wav", "this is not audio at all\n",
         "\"notes.wav\" is not an audio file that Tallowick can read (invalid data found when processing input)."},
        {"Song Two.MP3", "ID3\x03\x00\x00\x00\x00\x00\x00" + std::string(3000, '\x55'),
         "\"Song Two.MP3\" is not an audio file that Tallowick can read (invalid argument)."},
        {"empty.wav", "", "\"empty.wav\" is not an audio file that Tallowick can read (invalid data found when processing input)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.dialogs.messages.clear();
        w.Open(wav);
        // Snapshot taken after the good file opens, so the comparison below shows that the failed
        // open touched none of these labels.
        const Labels before = Read(*w.form);
        const std::string bad = w.files.file(c.name);
        fixtures::WriteFile(bad, c.bytes);
        w.dialogs.openAnswers.push_back(fixtures::FakeDialogs::Pick(bad));
        // As a click does: the error leaves the handler and reaches the error box.
        RunHandler([&] { w.form->btnOpenClick(w.form->btnOpen); });
        // Exactly one box, with the critical icon: a failed open reports once and does not also
        // raise the reader's own box.
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_EQ(w.dialogs.messages[0].icon, QMessageBox::Critical);
        EXPECT_EQ(w.dialogs.messages[0].text, c.text);
        const Labels after = Read(*w.form);
        EXPECT_EQ(after.filename, before.filename);
        EXPECT_EQ(after.length, before.length);
        EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(wav));
        EXPECT_EQ(w.form->MediaPlayer1->FileName(), QString::fromStdString(wav));

        // The earlier file still plays, from the cursor and as the selection.
        ASSERT_EQ(w.form->MediaPlayer1->Mode(), 1) << "the player kept the earlier file";
        // Playing from cursor 0 must advance the position; the selection play afterwards starts
        // from the begin marker, so it waits for a larger position.
        w.form->FRender->SetCursorPos(0);
        w.form->btnPlayClick(w.form->btnPlay);
        EXPECT_EQ(w.form->MediaPlayer1->Mode(), 2);
        EXPECT_TRUE(WindowFixture::WaitFor([&] { return w.form->MediaPlayer1->Position() > 300; }));
        w.form->FRender->SetBeginPos(5);
        w.form->FRender->SetEndPos(10);
        w.form->btnPlaySelectedClick(w.form->btnPlaySelected);
        EXPECT_EQ(w.form->MediaPlayer1->Mode(), 2);
        EXPECT_TRUE(WindowFixture::WaitFor([&] { return w.form->MediaPlayer1->Position() > 1300; }));
        w.form->MouseEffectImage1Click(w.form->MouseEffectImage1);
    }
}

// The label's caption and hint keep the whole path. Only the painted text is shortened, with an
// ellipsis in the middle, so that it fits the label's width and still ends with the file's name.
TEST(OpenCommand, LongPathIsShortenedInTheMiddleSoThatTheNameShows)
{
    WindowFixture w;
    const std::string folder = w.files.file("a folder with a rather long name/and another one below it");
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    const std::string wav = folder + "/my ringtone.wav";
    ASSERT_TRUE(fixtures::MakeTone(wav, 1, 8000, 1));
    w.form->show();
    w.Open(wav);
    const QString whole = "File Name: " + QString::fromStdString(wav);
    EXPECT_EQ(w.form->lblFilename->Caption(), whole) << "the caption is the whole text";
    EXPECT_EQ(w.form->lblFilename->Hint(), whole);
    const QString shown = w.form->lblFilename->ShownText();
    EXPECT_TRUE(shown.startsWith("File Name: /")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/my ringtone.wav")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // The shortened text must fit within the label's width in the label's own font, or its end
    // would still be cut off.
    EXPECT_LE(QFontMetrics(w.form->lblFilename->font()).horizontalAdvance(shown), w.form->lblFilename->width());
    // What is painted is that text, not the path cut at the label's edge.
    QImage painted(w.form->lblFilename->size(), QImage::Format_ARGB32);
    painted.fill(Qt::white);
    w.form->lblFilename->render(&painted);
    QImage expected(painted.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    // The reference label paints the expected shortened text with the same font, palette and
    // top-left alignment. With its background left out and both images first filled white, any
    // pixel difference can only come from the text.
    QLabel reference(shown);
    reference.setFont(w.form->lblFilename->font());
    reference.setPalette(w.form->lblFilename->palette());
    reference.setAttribute(Qt::WA_TranslucentBackground);
    reference.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reference.resize(painted.size());
    reference.render(&expected);
    EXPECT_EQ(painted, expected);
}

// The status bar tells the user once that no sound output was found; a later status is not
// overwritten by the next play.
TEST(OpenCommand, SilentPlaybackIsToldOnceInTheStatusBar)
{
    WindowFixture w;
    const std::string wav = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 3, 8000, 1));
    w.Open(wav);
    const QString before = w.form->sb_status->Caption();
    EXPECT_NE(before, "No sound output found: playing silently.");
    // The fixture's player plays into the null output, as on a machine without sound.
    ASSERT_TRUE(TMediaPlayer::UseNullOutput());
    w.form->FRender->SetCursorPos(0);
    w.form->btnPlayClick(w.form->btnPlay);
    ASSERT_EQ(w.form->MediaPlayer1->Mode(), 2);
    EXPECT_EQ(w.form->sb_status->Caption(), "No sound output found: playing silently.");
    EXPECT_TRUE(WindowFixture::WaitFor([&] { return w.form->MediaPlayer1->Position() > 200; }));
    w.form->MouseEffectImage1Click(w.form->MouseEffectImage1);
    // Said once: a later status stays until something else changes it.
    w.form->sb_status->SetCaption("Completed.");
    w.form->btnPlayClick(w.form->btnPlay);
    EXPECT_EQ(w.form->MediaPlayer1->Mode(), 2);
    EXPECT_EQ(w.form->sb_status->Caption(), "Completed.");
}

// The file holds WAV data under an .mp3 name, so the MPEG reader finds no frames and shows its own
// box. The open still completes with the reader's values: bitrate 0, Stereo and no strip columns,
// although the player holds two seconds of audio.
TEST(OpenCommand, UnreadableMp3ShowsTheReadersBoxAndOpensWithWhatItHolds)
{
    WindowFixture w;
    // Audio the player can play, but without MPEG frame headers: the reader finds none.
    const std::string fake = w.files.file("tone.mp3");
    ASSERT_TRUE(fixtures::MakeTone(fake, 2, 8000, 1, {"-f", "wav"}));
    w.Open(fake);
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].caption, "Error");
    EXPECT_EQ(w.dialogs.messages[0].text, "Error openning file: " + QString::fromStdString(fake));
    EXPECT_EQ(w.form->lblBitrate->Caption(), "Bitrate: 0");
    EXPECT_EQ(w.form->lblChannel->Caption(), "Channel: Stereo");
    EXPECT_EQ(w.form->FRender->StripWidth(), 0);
    EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(fake));
}

// A second open started from inside the first open's scan must win. The pump runs repeatedly
// during the scan; its first call queues the nested open, and processEvents inside the pump runs
// it before the outer scan finishes.
TEST(OpenCommand, LaterOpenDuringASlowScanWins)
{
    WindowFixture w;
    // A long file without any valid frame header, scanned with a pump that takes its time.
    const std::string slow = w.files.file("slow.mp3");
    const std::string wav = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 3, 8000, 1));
    // The player must be able to open the slow file, so a short WAV stands in front of it.
    const std::string wavBytes = fixtures::ReadFile(wav);
    // A valid WAV header is followed by 8 MiB (8 << 20 bytes) of 0xFF, so the player can open the
    // file while the frame scan has to work through many bytes without finding a header.
    fixtures::WriteFile(slow, wavBytes + std::string(8 << 20, '\xFF'));
    int pumps = 0;
    bool nestedDone = false;
    // The second open starts once the scan runs (the player has opened the slow file).
    TMPEGAudio::SetDefaultMessagePump([&] {
        if (++pumps == 1) {
            QTimer::singleShot(0, [&] {
                w.Open(wav);
                nestedDone = true;
            });
        }
        // The 2 ms sleep on each pump keeps the scan running long enough for the queued open to
        // happen in the middle of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QApplication::processEvents(QEventLoop::AllEvents);
        return true;
    });
    w.Open(slow);
    // The nested open ran to its end inside the outer one; the outer scan then stopped without a
    // box, and the window shows only the WAV, 3 s giving 15 columns.
    EXPECT_TRUE(nestedDone);
    EXPECT_GT(pumps, 0);
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << "the cancelled scan reports nothing";
    EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(wav));
    EXPECT_EQ(w.form->MediaPlayer1->FileName(), QString::fromStdString(wav));
    EXPECT_EQ(w.form->lblFilename->Caption(), "File Name: " + QString::fromStdString(wav));
    EXPECT_EQ(w.form->lblLength->Caption(), "Time Length: " + LongTimeText(QTime(0, 0, 3)));
    EXPECT_EQ(w.form->FRender->StripWidth(), 15);
}

// Closing the window from inside the scan ends the open without any message. The render object is
// gone afterwards, and the file name and label are back to their empty state.
TEST(OpenCommand, ClosingTheWindowDuringAScanEndsItQuietly)
{
    WindowFixture w;
    const std::string wav = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 1, 8000, 1));
    const std::string slow = w.files.file("slow.mp3");
    fixtures::WriteFile(slow, fixtures::ReadFile(wav) + std::string(8 << 20, '\xFF'));
    // The window closes once the scan runs (the player has opened the slow file).
    int pumps = 0;
    TMPEGAudio::SetDefaultMessagePump([&] {
        if (++pumps == 1)
            QTimer::singleShot(0, [&] { w.form->close(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QApplication::processEvents(QEventLoop::AllEvents);
        return true;
    });
    w.form->show();
    w.Open(slow);
    EXPECT_GT(pumps, 0);
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    // After the close the render object no longer exists, so nothing can keep drawing for the
    // broken-off open.
    EXPECT_FALSE(w.form->FRender);
    EXPECT_TRUE(w.form->FSourceFile.isEmpty());
    EXPECT_EQ(w.form->lblFilename->Caption(), "File Name:");
}

// The pump throws on its first call, so the error leaves the scan and the open command. The box
// shows the error's text followed by a full stop, and the window must not still count the ended
// reader as examining.
TEST(OpenCommand, AScanEndedByAnErrorLeavesNoReaderBehind)
{
    WindowFixture w;
    const std::string wav = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 1, 8000, 1));
    const std::string failing = w.files.file("failing.mp3");
    fixtures::WriteFile(failing, fixtures::ReadFile(wav) + std::string(1 << 20, '\xFF'));
    // Something handled during the scan raises an error, which ends the scan and the open
    // command and reaches the error box.
    TMPEGAudio::SetDefaultMessagePump([]() -> bool { throw std::runtime_error("Out of resources"); });
    w.dialogs.openAnswers.push_back(fixtures::FakeDialogs::Pick(failing));
    RunHandler([&] { w.form->btnOpenClick(w.form->btnOpen); });
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].text, "Out of resources.");
    EXPECT_FALSE(w.form->IsExaminingFile()) << "the window still points at the ended command's reader";

    // The next open and the close find no reader of the ended command to cancel.
    InstallWindowReaderDefaults();
    w.Open(wav);
    EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(wav));
    EXPECT_FALSE(w.form->IsExaminingFile());
    // Closing afterwards must not try to cancel the reader of the command that ended with the
    // error.
    w.form->close();
}

// Opening a FIFO for reading blocks until some writer opens it, so the open is run under a
// 60-second guard. The window has to refuse the pipe as not a regular file, keep the earlier file,
// and still process events and close.
TEST(OpenCommand, NamedPipeIsRefusedAndTheWindowStillResponds)
{
    WindowFixture w;
    const std::string wav = w.files.file("good.wav");
    ASSERT_TRUE(fixtures::MakeTone(wav, 2, 8000, 1));
    w.Open(wav);
    const std::string pipe = w.files.file("x.mp3");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    w.dialogs.openAnswers.push_back(fixtures::FakeDialogs::Pick(pipe));
    {
        fixtures::HangGuard guard(60);
        RunHandler([&] { w.form->btnOpenClick(w.form->btnOpen); });
    }
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].text, "Cannot open \"x.mp3\": The file is not a regular file.");
    EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(wav));
    EXPECT_EQ(w.form->lblFilename->Caption(), "File Name: " + QString::fromStdString(wav));
    bool answered = false;
    // A zero-delay timer that fires shows that the event loop still runs after the refused open.
    QTimer::singleShot(0, [&] { answered = true; });
    EXPECT_TRUE(WindowFixture::WaitFor([&] { return answered; }));
    w.form->show();
    EXPECT_TRUE(w.form->close());
    EXPECT_TRUE(w.form->isHidden());
}

// A sparse 1 GiB file of zeros (1 << 30 bytes) takes no disk space but is long to examine. The
// ticker counts its zero-interval ticks only while the open is running, so a count above zero
// shows that the window kept processing events during the open.
TEST(OpenCommand, LargeFileOfZerosIsRefusedWhileTheWindowKeepsRunning)
{
    WindowFixture w;
    const std::string zeros = w.files.file("zeros.mp3");
    ASSERT_TRUE(fixtures::MakeSparseFile(zeros, off_t(1) << 30));
    bool opening = false;
    int ticksWhileOpening = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticksWhileOpening += opening ? 1 : 0; });
    ticker.start();
    w.dialogs.openAnswers.push_back(fixtures::FakeDialogs::Pick(zeros));
    {
        fixtures::HangGuard guard(60);
        opening = true;
        RunHandler([&] { w.form->btnOpenClick(w.form->btnOpen); });
        opening = false;
    }
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    // The zeros are refused with a message naming the file, and the window is left with nothing
    // open and the player in mode 0.
    EXPECT_EQ(w.dialogs.messages[0].text, "Cannot open \"zeros.mp3\": The file is not an audio file that can be opened.");
    EXPECT_GT(ticksWhileOpening, 0) << "the window's timers ran during the open";
    EXPECT_TRUE(w.form->FSourceFile.isEmpty());
    EXPECT_EQ(w.form->MediaPlayer1->Mode(), 0);
}

// The close is queued before the open starts, so it is delivered while the long open is processing
// events. The open then stops without a message and leaves the window empty.
TEST(OpenCommand, ClosingTheWindowDuringAnOpenEndsItQuietly)
{
    WindowFixture w;
    const std::string zeros = w.files.file("zeros.mp3");
    ASSERT_TRUE(fixtures::MakeSparseFile(zeros, off_t(1) << 30));
    w.form->show();
    QTimer::singleShot(0, [&] { w.form->close(); });
    {
        fixtures::HangGuard guard(60);
        w.Open(zeros);
    }
    EXPECT_TRUE(w.form->isHidden());
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << "the broken-off open reports nothing";
    EXPECT_TRUE(w.form->FSourceFile.isEmpty());
    EXPECT_EQ(w.form->lblFilename->Caption(), "File Name:");
    EXPECT_EQ(w.form->MediaPlayer1->Mode(), 0);
}
