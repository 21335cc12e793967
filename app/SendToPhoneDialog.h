#pragma once
// The "Send to phone" dialog: it serves the two ringtone files to the phones of the local
// network while it is open (phone::PhoneSending) and shows the QR code that takes a phone's
// camera to the page, the page's address, the ringtone's name and length, until when it
// serves (15 minutes at most), the tone type, and each download as it happens. Closing it
// (Close, Escape, the main window's end) stops the server and removes both files; at the
// time limit the server stops and the dialog says so.
//
// Without a local-network address it says so and offers what reaches a phone on the
// cable instead (AddCableEntry); with nothing on the cable, it tells how to connect one.
#include <QDialog>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "phone/PhoneSending.h"
#include "platform/MainLoopWakeUp.h"
#include "ringtone/ToneType.h"

class QComboBox;
class QLabel;
class QListWidget;
class QVBoxLayout;
class QWidget;

class SendToPhoneDialog : public QDialog {
    Q_OBJECT
public:
    // Starts serving the files at once, through sending (by default on the machine's
    // local-network addresses, for 15 minutes at most); the files are the dialog's from
    // here on.
    SendToPhoneDialog(const phone::SendingFiles& files, QWidget* parent = nullptr,
                      std::unique_ptr<phone::PhoneSending> sending = std::make_unique<phone::PhoneSending>());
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

    void done(int result) override;

private:
    void BuildServingPart(QVBoxLayout* layout);
    void BuildCablePart(QVBoxLayout* layout);
    void ShowServing();
    void ShowNoNetwork(const QString& why);
    void ShowToneHint();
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
    QTimer timeLimit_;
    // The downloads told on the server's threads, handed over under our own lock, and the
    // wake-up that brings the main thread to them.
    std::mutex downloadsLock_;
    std::vector<phone::PhoneDownload> newDownloads_;
    MainLoopWakeUp wakeUp_;
};
