// The Open command: the user picks an audio file, the media player opens it, its
// properties are written into the five labels, and the strip is sized to its length
// (five columns a second). MP3 files (".mp3" in any case) are examined by the MPEG
// audio reader; every other file gets its properties from the player's decoder.
//
// The new file opens beside the one already open: the player switches to it only once it
// has opened, so a file that cannot be read leaves the earlier one shown and playable.
// The label shows the file's whole path in its hint and, where the path is too long for
// it, shortens the folders in the middle so that the file's name shows.
//
// Markers that lie beyond the end of a shorter file move to its start (SelectionFit.h).
//
// Everything after the dialog is OpenPath, through which the command line and a dropped
// file open as well (OpenFromOutside.cpp).
//
// A path is kept with the bytes of its name (platform/FilePathBytes.h): the player and the
// readers are given those bytes, the label and the messages show the name as text.
//
// While the reader scans, the window's events keep being handled, so a second Open can
// start in the middle of the first. The later open wins: once its file is open in the
// player it cancels the earlier scan, and the earlier command then leaves the labels,
// the strip and the source path alone, so that all of them and the player describe one
// and the same file. Closing the window cancels a scan the same way.
#include <QFileInfo>
#include <QScopeGuard>
#include <QTime>

#include "app/DialogFilter.h"
#include "app/DialogStart.h"
#include "ringtone/OpenableFiles.h"
#include "app/RecentFiles.h"
#include "app/mainunit.h"
#include "audio/MPGTools.h"
#include "audio/MediaPlayer.h"
#include "media/FfmpegLibraries.h"
#include "platform/ChosenPath.h"
#include "platform/Dialogs.h"
#include "platform/FileExtension.h"
#include "platform/FilePathBytes.h"
#include "platform/LocaleTime.h"
#include "strip/SelectionFit.h"
#include "strip/WaveRender.h"

namespace {

// The Open dialog's entries.
const FilterEntry kOpenFilterEntries[] = {
    {QT_TRANSLATE_NOOP("TMainForm", "Mp3 Music Files (*.mp3)"), "*.mp3"},
    {QT_TRANSLATE_NOOP("TMainForm", "Wave Files (*.wav)"), "*.wav"},
    {QT_TRANSLATE_NOOP("TMainForm", "WMA Files (*.wma)"), "*.wma"},
    {QT_TRANSLATE_NOOP("TMainForm", "All Files (*.*)"), "*.*"},
};

// The entries above, which keep their order and the first of them selected, and one for
// every kind of file that the decoder reads.
QString OpenFilter()
{
    return TranslatedFilter(kOpenFilterEntries) + '|' + AllAudioFilesFilterEntry();
}

constexpr int32_t kMillisecondsPerSecond = 1000;
constexpr int kBitsPerKilobit = 1000;
//: The open file's path follows the blank
const char* const kFileNamePrefix = QT_TRANSLATE_NOOP("TMainForm", "File Name: ");

// The file's name as messages give it; a folder given with a slash at its end is named by
// its own name.
QString ShownFileName(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    const QString name = QFileInfo(trimmed).fileName();
    return PathForDisplay(name.isEmpty() ? trimmed : name);
}

// The decoder's reason why a file is not audio, in a sentence that names the file:
// "x.mp3" is not an audio file that Tallowick can read (invalid data found when
// processing input).
QString UnreadableFileText(const QString& path, const QString& decoderReason)
{
    QString reason = decoderReason.trimmed();
    while (reason.endsWith('.'))
        reason.chop(1);
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    //: %1 is the file's name, %2 the decoder's reason (in English)
    return TMainForm::tr("\"%1\" is not an audio file that Tallowick can read (%2).").arg(ShownFileName(path), reason);
}

// Why a file could not be opened at all (it is missing, unreadable, a folder, not a
// regular file or of no audio format), after the file's name:
// Cannot open "x.mp3": No such file or directory.
QString UnopenableFileText(const QString& path, const QString& reason)
{
    //: %1 is the file's name, %2 the reason (a sentence of its own)
    return TMainForm::tr("Cannot open \"%1\": %2").arg(ShownFileName(path), reason);
}

// As the MPEG reader names its modes; a file of more channels shows their number.
QString ChannelText(int channels)
{
    if (channels == 1)
        return TMainForm::tr("Mono");
    if (channels == 2)
        return TMainForm::tr("Stereo");
    return QString::number(channels);
}

// In kbit/s as the MPEG reader gives it; nothing where the file does not tell it.
QString BitRateText(int64_t bitsPerSecond)
{
    return bitsPerSecond > 0 ? QString::number(bitsPerSecond / kBitsPerKilobit) : QString();
}

}  // namespace

void TMainForm::btnOpenClick(QObject*)
{
    // While the user picks a file, the decoder's libraries are loaded in the background.
    media::StartLoadingFfmpeg();
    const auto answer = Dialogs::Current().OpenFile(this, {OpenFilter(), QString(), false, OpenDialogStart()});
    if (!answer)
        return;
    // The dialog shows a name that is not UTF-8 with U+FFFD, and answers with that text.
    const ChosenPath chosen = ResolveChosenPath(answer->path);
    if (chosen.path.isEmpty())
        throw EMCIDeviceError(chosen.refusal.toStdString());
    RememberOpenDialogAnswer(chosen.path);
    OpenPath(chosen.path);
}

void TMainForm::OpenPath(const QString& path)
{
    // The player opens on a thread of its own and handles events meanwhile; an open broken
    // off by a later open or the window's close leaves everything as it was, and so does
    // a file that fails to open.
    try {
        if (!MediaPlayer1->OpenReplacing(path))
            return;
    } catch (const EMCIDeviceError& error) {
        const QString reason = QString::fromUtf8(error.what());
        throw EMCIDeviceError((error.IsDecoderReason() ? UnreadableFileText(path, reason)
                                                       : UnopenableFileText(path, reason))
                                  .toStdString());
    }
    // The player now holds this file: the levels of the file shown so far and a loop of
    // its selection are no longer wanted, and an earlier open still scanning gives way to it.
    StopLoop();
    StopSongAnalysis();
    if (scanningReader_)
        scanningReader_->Cancel();
    if (!LoadFileInfo(path))
        return;
    FSourceFile = path;
    RecentFiles::Add(path);
    StartSelectionHistory();
    imgAd->hide();
    ScrollBoxWave->show();
    lblFilename->SetHint(lblFilename->Caption());
    lblFilename->SetMiddleElision(true, int(tr(kFileNamePrefix).size()), int(QFileInfo(path).fileName().size()));
}

bool TMainForm::LoadFileInfo(const QString& path)
{
    int32_t seconds = 0;
    QString sampleRate, length, bitrate, channel;
    // ".mp3" in any case is examined as MPEG audio.
    if (HasExtension(PathToStdString(path), ".mp3")) {
        // The reader pumps the window's events and reports a failure with the pump and
        // error box that start-up installed as the readers' defaults.
        TMPEGAudio reader;
        // The window knows this reader only while it scans: on every way out of the
        // scan, an error included, the reader of an outer open (if any) takes its place.
        TMPEGAudio* const outer = scanningReader_;
        scanningReader_ = &reader;
        {
            const auto restore = qScopeGuard([this, outer] { scanningReader_ = outer; });
            reader.SetFileName(PathToStdString(path));
        }
        if (reader.Cancelled() || !FRender)
            return false;
        seconds = reader.Duration();
        sampleRate = QString::number(reader.SampleRate());
        length = LongTimeText(QTime(0, 0).addSecs(reader.Duration()));
        bitrate = QString::fromStdString(reader.BitRateText());
        // The reader names its modes "Mono" and "Stereo", as ChannelText does.
        channel = tr(reader.StereoText().c_str());
    } else {
        seconds = MediaPlayer1->Length() / kMillisecondsPerSecond;
        sampleRate = QString::number(MediaPlayer1->SampleRate());
        length = LongTimeText(QTime(0, 0).addSecs(seconds));
        bitrate = BitRateText(MediaPlayer1->BitRate());
        channel = ChannelText(MediaPlayer1->Channels());
    }
    lblFilename->SetCaption(tr(kFileNamePrefix) + PathForDisplay(path));
    //: %1 is the sample rate in Hz
    lblSampleRate->SetCaption(tr("Sample Rate: %1").arg(sampleRate));
    //: %1 is the file's length as hours, minutes and seconds
    lblLength->SetCaption(tr("Time Length: %1").arg(length));
    //: %1 is the bit rate in kbit/s (empty where the file does not tell it)
    lblBitrate->SetCaption(tr("Bitrate: %1").arg(bitrate));
    //: %1 is Mono, Stereo or the number of channels
    lblChannel->SetCaption(tr("Channel: %1").arg(channel));

    // The new song starts at the default scale, whose control is resized below.
    ResetZoom(path);
    const int32_t columns = seconds * TWaveRender::ColumnsPerSecond;
    // The control is as wide as the strip, which sets the scroll range; it draws only
    // the columns its viewport shows.
    imgWave->resize(columns, imgWave->height());
    FRender->SetWaveWidth(columns);
    if (const auto moved = SelectionMovedIntoFile({FRender->BeginPos(), FRender->EndPos()}, columns)) {
        FRender->SetBeginPos(moved->begin);
        FRender->SetEndPos(moved->end);
    }
    StartSongAnalysis(path);
    return true;
}
