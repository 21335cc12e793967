// The Save command: asks for a target and hands the selection to a conversion worker.
#include <QApplication>

#include "app/DialogFilter.h"
#include "app/DialogStart.h"
#include "ringtone/ExportTimes.h"
#include "app/appDefine.h"
#include "app/mainunit.h"
#include "audio/MediaPlayer.h"
#include "base/FileIdentity.h"
#include "base/MediaTime.h"
#include "export/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/FileExtension.h"
#include "platform/FilePathBytes.h"
#include "strip/WaveRender.h"

namespace {

// The Save dialog's entries.
const FilterEntry kSaveFilterEntries[] = {
    {QT_TRANSLATE_NOOP("TMainForm", "Mp3 Music File (*.mp3)"), "*.mp3"},
    {QT_TRANSLATE_NOOP("TMainForm", "AMR Ringtone (*.amr)"), "*.amr"},
    {QT_TRANSLATE_NOOP("TMainForm", "iPhone Ringtone (*.m4r)"), "*.m4r"},
    {QT_TRANSLATE_NOOP("TMainForm", "Ogg Ringtone (*.ogg)"), "*.ogg"},
};
const char* const kSaveDefaultExt = ".mp3";
const char* const kBusyNotice = QT_TRANSLATE_NOOP(
    "TMainForm", "A ringtone is still being converted. Please wait until it has finished before saving another one.");
const char* const kNoFileNotice =
    QT_TRANSLATE_NOOP("TMainForm", "Please open an audio file first: there is nothing to save yet.");
const char* const kEmptySelectionNotice = QT_TRANSLATE_NOOP(
    "TMainForm", "The selection is empty: place its end after its begin, then save.");
const char* const kReplacesSourceNotice =
    QT_TRANSLATE_NOOP("TMainForm", "The ringtone cannot replace the file it is cut from.");
const char* const kWrongExtensionNotice = QT_TRANSLATE_NOOP("TMainForm",
                                                            "Only .mp3, .amr, .m4r and .ogg files can be written. "
                                                            "Please choose a name ending in .mp3, .amr, .m4r or .ogg.");
const char* const kStopExportQuestion =
    QT_TRANSLATE_NOOP("TMainForm", "A ringtone is still being converted. Stop the conversion and close the window?");
const char* const kLongRingtoneQuestion =
    QT_TRANSLATE_NOOP("TMainForm", "iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?");
// The longest ringtone an iPhone takes.
constexpr MediaTime kLongestIphoneRingtone = MediaTime::FromSeconds(40);

void Notice(QWidget* window, const QString& text)
{
    Dialogs::Current().Message(window, QApplication::applicationDisplayName(), text, QMessageBox::Information,
                               QMessageBox::Ok);
}

// A notice marked with QT_TRANSLATE_NOOP above, in the window's language.
void Notice(QWidget* window, const char* text)
{
    Notice(window, TMainForm::tr(text));
}

}  // namespace

void TMainForm::btnSaveClick(QObject*)
{
    // A loop of the selection ends first: the export is not heard under it.
    StopLoop();
    if (IsConverting) {
        Notice(this, kBusyNotice);
        return;
    }
    if (FSourceFile.isEmpty() || !FRender) {
        Notice(this, kNoFileNotice);
        return;
    }
    // A selection placed by exact times (typed, dragged, at a zoom) that holds nothing is
    // told before a target is asked for; one of columns is exported as described.
    const bool exact = FRender->BeginExact() || FRender->EndExact();
    if (exact && FRender->EndTime() <= FRender->BeginTime()) {
        Notice(this, kEmptySelectionNotice);
        return;
    }
    // Paths hold the bytes of their names (platform/FilePathBytes.h); the dialog shows text.
    const QString proposed = SaveDialogStart(FSourceFile, kSaveDefaultExt);
    const auto answer =
        Dialogs::Current().SaveFile(this, {TranslatedFilter(kSaveFilterEntries), kSaveDefaultExt, false, PathForDisplay(proposed)});
    if (!answer)
        return;
    const ChosenPath chosen = SaveDialogAnswerPath(answer->path, proposed);
    if (chosen.path.isEmpty()) {
        Notice(this, chosen.refusal);
        return;
    }
    RememberSaveDialogAnswer(chosen.path);
    FTargetFile = chosen.path;
    const std::string target = PathToStdString(FTargetFile);
    if (!CommandTemplateFor(target)) {
        Notice(this, kWrongExtensionNotice);
        return;
    }
    // The target is written over whatever file it names; the song itself is never it,
    // whatever the spelling or link that leads to it.
    if (base::IsSameFile(PathToStdString(FSourceFile), target)) {
        Notice(this, kReplacesSourceNotice);
        return;
    }
    FCutInfo.SourceFile = FSourceFile;
    FCutInfo.TargetFile = FTargetFile;
    // Whole seconds as described; to the millisecond where a marker holds a time that is
    // not a whole second.
    const MediaTime begin = FRender->BeginTime();
    MediaTime length = FRender->EndTime() - begin;
    // A phone refuses a longer ringtone; the user may take its first 40 seconds instead.
    if (length > kLongestIphoneRingtone && HasExtension(target, ".m4r")) {
        const auto answer = Dialogs::Current().Message(this, QApplication::applicationDisplayName(),
                                                        tr(kLongRingtoneQuestion), QMessageBox::Question,
                                                        QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        length = kLongestIphoneRingtone;
    }
    const ExportTimes times = ExportTimesOf(begin, length, FRender->SelectionHasSubSecondTimes());
    FCutInfo.StartTime = QString::fromStdString(times.start);
    FCutInfo.CutLength = QString::fromStdString(times.length);
    FCutInfo.options = ChosenExportOptions();
    // An M4R or Ogg ringtone is listed on the phone by its tags: the name the user gave
    // it and the song's artist. MP3 and AMR ringtones are written as they always were.
    FCutInfo.tags = HasExtension(target, ".m4r") || HasExtension(target, ".ogg")
                        ? RingtoneTags(target, MediaPlayer1->Artist())
                        : ExportTags{};
    // The worker of the last export has ended (the flag is clear); it is let go first.
    conversion_.reset();
    // The flag is set before the worker exists, so that it can never be cleared first.
    IsConverting = true;
    try {
        conversion_ = std::make_unique<TCutMp3Thread>(
            FCutInfo, ConversionSetup{WorkDir, WorkDirTrusted, ToolWriteError, &IsConverting, this, sb_status});
    } catch (...) {
        IsConverting = false;
        throw;
    }
}

bool TMainForm::AgreeToStopExport()
{
    if (!conversion_ || !conversion_->Converting())
        return true;
    return Dialogs::Current().Message(this, QApplication::applicationDisplayName(), tr(kStopExportQuestion),
                                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TMainForm::StopExport()
{
    // Ends the tool, which then leaves no target, and waits for the worker.
    conversion_.reset();
}
