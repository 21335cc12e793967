// "Send to phone…": Ctrl+Shift+P, and the last entry of the Save button's and the strip's
// context menus. The selection is exported with the options chosen for Save, as an M4R
// and as an Ogg ringtone, into a folder of this run's own in the work folder (never beside
// the song, never under a name the user has to give), with its progress in the status
// line as Save shows it (app/PhoneExport.h); then a dialog serves both to the phones of
// the local network until it closes (app/SendToPhoneDialog.h). What Save refuses (no file,
// an empty selection, an export still running) is refused alike.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "app/PhoneExport.h"
#include "app/SendToPhoneDialog.h"
#include "app/appDefine.h"
#include "app/mainunit.h"
#include "audio/MediaPlayer.h"
#include "export/CutMp3Thread.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "platform/FilePathBytes.h"
#include "platform/RunFolder.h"
#include "strip/WaveRender.h"

namespace {

const char* const kSendBusyNotice = QT_TRANSLATE_NOOP(
    "TMainForm", "A ringtone is still being converted. Please wait until it has finished, then send it.");
const char* const kSendNoFileNotice =
    QT_TRANSLATE_NOOP("TMainForm", "Please open an audio file first: there is nothing to send yet.");
const char* const kSendEmptySelectionNotice =
    QT_TRANSLATE_NOOP("TMainForm", "The selection is empty: place its end after its begin, then send it.");
const char* const kSendLongRingtoneQuestion =
    QT_TRANSLATE_NOOP("TMainForm", "iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?");
//: %1 is the work folder
const char* const kNoSendingFolderNotice =
    QT_TRANSLATE_NOOP("TMainForm", "The work folder %1 cannot take the ringtones for the phone.");
// The longest ringtone an iPhone takes; the Ogg file is cut alike, as both are one selection.
constexpr MediaTime kLongestIphoneRingtone = MediaTime::FromSeconds(40);

void Tell(QWidget* window, const QString& text, QMessageBox::Icon icon = QMessageBox::Information)
{
    Dialogs::Current().Message(window, QApplication::applicationDisplayName(), text, icon, QMessageBox::Ok);
}

// The song's file name without its folder and extension: the ringtone's name on the phone.
QString RingtoneTitle(const QString& song)
{
    QString name = song.mid(song.lastIndexOf('/') + 1);
    const int dot = name.lastIndexOf('.');
    if (dot > 0)
        name.truncate(dot);
    return name.isEmpty() ? QStringLiteral("ringtone") : name;
}

}  // namespace

void TMainForm::CreateSendToPhoneCommand()
{
    // The key is named in the menu's text, as the loop's is, so that it has one shortcut
    // alone and works whether a menu shows or not.
    actSendToPhone = new QAction(tr("Send to phone…\tCtrl+Shift+P"), this);
    actSendToPhone->setObjectName("actSendToPhone");
    connect(actSendToPhone, &QAction::triggered, this, [this] { RunHandler([&] { SendToPhoneClick(this); }); });
    for (QWidget* menu : {static_cast<QWidget*>(btnSave), static_cast<QWidget*>(imgWave)}) {
        auto* separator = new QAction(this);
        separator->setSeparator(true);
        menu->addAction(separator);
        menu->addAction(actSendToPhone);
    }
    auto* key = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_P), this);
    key->setObjectName("keySendToPhone");
    key->setContext(Qt::WindowShortcut);
    key->setAutoRepeat(false);
    connect(key, &QShortcut::activated, this, [this] { RunHandler([&] { SendToPhoneClick(this); }); });
}

void TMainForm::SendToPhoneClick(QObject*)
{
    // A loop of the selection ends first, as for Save.
    StopLoop();
    if (IsConverting || phoneExport_ || sendDialog_) {
        Tell(this, tr(kSendBusyNotice));
        return;
    }
    if (FSourceFile.isEmpty() || !FRender) {
        Tell(this, tr(kSendNoFileNotice));
        return;
    }
    // What a phone plays lies within the song (the page tells its length); a selection
    // that holds none of it is empty.
    const MediaTime begin = std::max(FRender->BeginTime(), MediaTime{});
    const MediaTime songEnd = SongLength();
    const MediaTime end = songEnd > MediaTime{} ? std::min(FRender->EndTime(), songEnd) : FRender->EndTime();
    if (end <= begin) {
        Tell(this, tr(kSendEmptySelectionNotice));
        return;
    }
    MediaTime length = end - begin;
    if (length > kLongestIphoneRingtone) {
        const auto answer = Dialogs::Current().Message(this, QApplication::applicationDisplayName(),
                                                        tr(kSendLongRingtoneQuestion), QMessageBox::Question,
                                                        QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        length = kLongestIphoneRingtone;
    }
    // The files go into a folder of this run's own, which a later start clears should the
    // run be killed; nothing is written into a work folder that others could change.
    if (WorkDirTrusted && !sendingFolder_)
        sendingFolder_ = std::make_unique<RunFolder>(PathToStdString(WorkDir));
    if (!sendingFolder_ || !sendingFolder_->valid()) {
        Tell(this, tr(kNoSendingFolderNotice).arg(PathForDisplay(WorkDir)), QMessageBox::Critical);
        return;
    }
    PhoneExportRequest request;
    request.source = FSourceFile;
    request.folder = PathFromStdString(sendingFolder_->path());
    request.title = RingtoneTitle(FSourceFile);
    request.artist = MediaPlayer1->Artist();
    request.begin = begin;
    request.length = length;
    request.toTheMillisecond = FRender->SelectionHasSubSecondTimes();
    request.options = ChosenExportOptions();
    // A notification placed by the dialog's cut ends as the ringtone command ends it.
    if (notificationFadeOut_ && notificationFadeOut_->begin == FRender->BeginTime() &&
        notificationFadeOut_->end == FRender->EndTime())
        request.options.fadeOutMs = int(notificationFadeOut_->fadeOut.milliseconds);
    request.workDir = WorkDir;
    request.workDirTrusted = WorkDirTrusted;
    request.toolWriteError = ToolWriteError;
    phoneExport_ = new PhoneExport(request, this);
    connect(phoneExport_, &PhoneExport::Progress, this, [this](const QString& status) { sb_status->SetCaption(status); });
    connect(phoneExport_, &PhoneExport::Finished, this,
            [this, title = request.title, length](const QString& failure) {
                RunHandler([&] { PhoneExportFinished(failure, title, length); });
            });
}

void TMainForm::PhoneExportFinished(const QString& failure, const QString& title, MediaTime length)
{
    // The export goes once its signal has returned; the files, if written, are the dialog's.
    PhoneExport* finished = phoneExport_;
    phoneExport_ = nullptr;
    finished->deleteLater();
    if (!failure.isEmpty()) {
        sb_status->SetCaption(QCoreApplication::translate("Export", kFailedStatus));
        Tell(this, failure, QMessageBox::Critical);
        return;
    }
    sb_status->SetCaption(QCoreApplication::translate("Export", kCompletedStatus));
    phone::SendingFiles files;
    files.title = PathForDisplay(title).toStdString();
    files.lengthMs = length.milliseconds;
    files.appleFilePath = PathToStdString(finished->AppleFile());
    files.otherFilePath = PathToStdString(finished->OtherFile());
    sendDialog_ = new SendToPhoneDialog(files, this);
    sendDialog_->setAttribute(Qt::WA_DeleteOnClose);
    // Queued: the dialog goes in its handler, which must not run inside the dialog's own click.
    connect(sendDialog_, &SendToPhoneDialog::NotificationWanted, this,
            [this] { RunHandler([&] { CutNotificationForPhone(); }); }, Qt::QueuedConnection);
    sendDialog_->open();
}

void TMainForm::CutNotificationForPhone()
{
    if (!sendDialog_ || phoneExport_)
        return;
    const QString failure = PlaceNotificationSuggestion();
    if (!failure.isEmpty()) {
        Tell(sendDialog_, failure);
        return;
    }
    // The dialog stops serving the long selection and its files go; the notification is
    // exported and served by a dialog of its own, under a new address.
    delete sendDialog_.data();
    SendToPhoneClick(this);
}

void TMainForm::StopSendingToPhone()
{
    // An export still running ends and leaves no file; an open dialog stops its server
    // and removes both files as it goes.
    delete phoneExport_.data();
    delete sendDialog_.data();
}

SendToPhoneDialog* TMainForm::SendingDialog() const
{
    return sendDialog_;
}
