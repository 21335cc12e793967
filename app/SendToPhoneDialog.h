#pragma once
// The "Send to phone" dialog: it serves the two ringtone files to the phones of the local
// network while it is open (phone::PhoneSending) and shows the QR code that takes a phone's
// camera to the page, the page's address, the ringtone's name and length, until when it
// serves (15 minutes at most), the tone type, and each download as it happens. Closing it
// (Close, Escape, the main window's end) stops the server and removes both files; at the
// time limit the server stops and the dialog says so.
//
// Without a local-network address it says so. Beside the network, always, it offers the
// ways onto a phone that need none (app/PhoneCableFinder.h), kept current while it is
// open: "Copy to <phone>" for each phone the desktop has mounted, which copies the Ogg
// file into the phone's folder for the chosen tone type on a thread of its own, and
// "Send to <device>" for each phone paired through KDE Connect or GSConnect, which hands
// them the Ogg file; those services read the file while the phone fetches it, so the
// dialog asks to stay open until the phone shows it. With nothing found, it tells how
// to connect a phone.
//
// The tone type chosen is kept in the user's settings for the next dialog. With
// Notification chosen and a selection longer than a notification, it offers to cut one
// (NotificationWanted): the window places the notification on the markers and sends it
// anew.
#include <QDialog>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "app/BackgroundTask.h"
#include "phone/PairedDevices.h"
#include "phone/PhoneCopy.h"
#include "phone/PhoneSending.h"
#include "platform/MainLoopWakeUp.h"
#include "ringtone/ToneType.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class PhoneCableFinder;
class QVBoxLayout;
class QWidget;

class SendToPhoneDialog : public QDialog {
    Q_OBJECT
public:
    // Starts serving the files at once, through sending (by default on the machine's
    // local-network addresses, for 15 minutes at most); the files are the dialog's from
    // here on.
    SendToPhoneDialog(const phone::SendingFiles& files, QWidget* parent = nullptr,
                      std::unique_ptr<phone::PhoneSending> sending = std::make_unique<phone::PhoneSending>(),
                      phone::PairedDevices paired = phone::PairedDevices());
    ~SendToPhoneDialog() override;

    // Whether the page is being served.
    bool IsServing() const;
    // The tone type chosen in the dialog.
    ToneType ChosenToneType() const;
    // The files being sent, while the dialog lives.
    const phone::SendingFiles& Files() const { return files_; }

    // The place of a way onto a phone on the cable (a phone mounted by the desktop, a
    // paired phone): entry is added below the others and shown; while there is none, the
    // dialog tells how to connect a phone.
    void AddCableEntry(QWidget* entry);

    // How a download is told in the list: "Sent to an iPhone (192.168.1.23)".
    static QString DownloadText(const phone::PhoneDownload& download);

    // The name the Ogg file takes on a phone for the tone type: "My song (notification).ogg".
    std::string PhoneFileName(ToneType type) const;
    // Whether a copy or a share is running.
    bool IsTransferring() const { return transfer_.Running(); }

    // The longest notification, in milliseconds: a longer selection is offered a cut.
    static constexpr long long kLongestNotificationMs = 5000;

    void done(int result) override;

signals:
    // "Cut a notification" was pressed.
    void NotificationWanted();

private:
    void BuildServingPart(QVBoxLayout* layout);
    void BuildCablePart(QVBoxLayout* layout, phone::PairedDevices paired);
    void ShowServing();
    void ShowNoNetwork(const QString& why);
    void ShowToneHint();
    void ToneTypeChosen();
    // The cable's entries anew from what the finder holds.
    void ShowCableWays();
    void CopyToPhone(const phone::MountedPhone& phone, ToneType type, bool replace);
    void CopyEnded();
    void ShareWithDevice(const phone::PairedDevice& device);
    void ShareEnded();
    // A line in the list of what reached a phone.
    void AddSentLine(const QString& line);
    // On the main thread: the downloads the server's threads have told since the last time.
    void TakeDownloads();
    // The time limit: the server stops, and the dialog says so.
    void TimeIsUp();
    // Stops the server (which removes the files) and removes what is left of them.
    void StopServing();

    phone::SendingFiles files_;
    std::unique_ptr<phone::PhoneSending> sending_;
    QLabel* qrCode_ = nullptr;
    QLabel* pageUrl_ = nullptr;
    QLabel* servingTime_ = nullptr;
    QLabel* waiting_ = nullptr;
    QListWidget* downloads_ = nullptr;
    QComboBox* toneType_ = nullptr;
    QLabel* toneHint_ = nullptr;
    QWidget* servingPart_ = nullptr;
    QLabel* noNetwork_ = nullptr;
    QWidget* cablePart_ = nullptr;
    QVBoxLayout* cableEntries_ = nullptr;   // where the ways onto a phone on the cable go
    QLabel* noCableEntry_ = nullptr;
    QWidget* cableWays_ = nullptr;          // the buttons of the ways found, made anew on each change
    QLabel* shareHint_ = nullptr;
    QWidget* notificationOffer_ = nullptr;
    PhoneCableFinder* cableFinder_ = nullptr;
    // The copy or share that runs, what it goes to, and its outcome once ended.
    QString transferTarget_;                // the phone's name while it runs
    bool closing_ = false;
    std::unique_ptr<phone::PhoneCopy> copy_;
    phone::MountedPhone copyPhone_;
    ToneType copyType_ = ToneType::Ringtone;
    phone::CopyResult copied_;
    phone::ShareResult shared_;
    std::function<void()> transferEnded_;
    QTimer timeLimit_;
    // The downloads told on the server's threads, handed over under our own lock, and the
    // wake-up that brings the main thread to them.
    std::mutex downloadsLock_;
    std::vector<phone::PhoneDownload> newDownloads_;
    MainLoopWakeUp wakeUp_;
    BackgroundTask transfer_;   // last: it ends before what it writes goes
};
