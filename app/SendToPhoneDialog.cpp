#include "app/SendToPhoneDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "phone/QrCode.h"
#include "platform/FilePathBytes.h"

namespace {

// The code's side with its quiet zone, in logical pixels, that the module size aims at:
// large enough for a phone's camera at arm's length.
constexpr int kCodeSide = 264;
// The smallest module a camera still reads reliably from a screen.
constexpr int kSmallestModule = 4;

// The code of text, each module a whole number of the screen's own pixels, so that its
// edges stay sharp at any scaling.
QPixmap QrPixmap(const std::string& text, qreal devicePixelRatio)
{
    const auto matrix = phone::EncodeQr(text);
    if (!matrix)
        return {};
    const int modules = matrix->Size() + 2 * phone::kQrQuietZoneModules;
    const int logicalModule = std::max(kSmallestModule, kCodeSide / modules);
    const int deviceModule = std::max(1, qRound(logicalModule * devicePixelRatio));
    QPixmap pixmap = QPixmap::fromImage(phone::QrImage(*matrix, deviceModule));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// "30 s", "12.5 s": the ringtone's length in the user's number format.
QString LengthText(long long lengthMs)
{
    const double seconds = double(lengthMs) / 1000.0;
    const bool whole = lengthMs % 1000 == 0;
    //: The ringtone's length in seconds; %1 is the number
    return SendToPhoneDialog::tr("%1 s").arg(QLocale().toString(seconds, 'f', whole ? 0 : 1));
}

const ToneType kToneTypes[] = {ToneType::Ringtone, ToneType::Notification, ToneType::Alarm};

QString ToneTypeName(ToneType type)
{
    switch (type) {
    case ToneType::Ringtone:
        return SendToPhoneDialog::tr("Ringtone");
    case ToneType::Notification:
        return SendToPhoneDialog::tr("Notification");
    case ToneType::Alarm:
        return SendToPhoneDialog::tr("Alarm");
    }
    return {};
}

QLabel* WrappedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

SendToPhoneDialog::SendToPhoneDialog(const phone::SendingFiles& files, QWidget* parent,
                                     std::unique_ptr<phone::PhoneSending> sending)
    : QDialog(parent), files_(files), sending_(std::move(sending)), wakeUp_([this] { TakeDownloads(); })
{
    setObjectName("SendToPhoneDialog");
    setWindowTitle(tr("Send to phone"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* name = WrappedLabel("ringtoneName", this);
    //: The ringtone's name and its length ("30 s")
    name->setText(tr("“%1”, %2 long").arg(QString::fromStdString(files_.title), LengthText(files_.lengthMs)));
    name->setTextFormat(Qt::PlainText);
    QFont heading = name->font();
    heading.setBold(true);
    name->setFont(heading);
    layout->addWidget(name);

    BuildServingPart(layout);

    noNetwork_ = WrappedLabel("noNetwork", this);
    noNetwork_->setTextFormat(Qt::PlainText);
    layout->addWidget(noNetwork_);
    BuildCablePart(layout);

    auto* toneRow = new QHBoxLayout;
    auto* toneLabel = new QLabel(tr("Use it as:"), this);
    toneType_ = new QComboBox(this);
    toneType_->setObjectName("toneType");
    for (ToneType type : kToneTypes)
        toneType_->addItem(ToneTypeName(type));
    toneLabel->setBuddy(toneType_);
    toneRow->addWidget(toneLabel);
    toneRow->addWidget(toneType_);
    toneRow->addStretch();
    layout->addLayout(toneRow);
    toneHint_ = WrappedLabel("toneHint", this);
    layout->addWidget(toneHint_);
    connect(toneType_, &QComboBox::currentIndexChanged, this, &SendToPhoneDialog::ShowToneHint);
    ShowToneHint();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);

    timeLimit_.setSingleShot(true);
    connect(&timeLimit_, &QTimer::timeout, this, &SendToPhoneDialog::TimeIsUp);

    std::string error;
    const int wakeHandle = wakeUp_.handle();
    const auto started = sending_->Begin(
        files_,
        [this, wakeHandle](const phone::PhoneDownload& download) {
            {
                const std::lock_guard<std::mutex> lock(downloadsLock_);
                newDownloads_.push_back(download);
            }
            MainLoopWakeUp::Signal(wakeHandle);
        },
        error);
    switch (started) {
    case phone::PhoneSending::Start::Serving:
        ShowServing();
        break;
    case phone::PhoneSending::Start::NoLocalNetwork:
        ShowNoNetwork(tr("There is no local network: this computer has no address on a Wi-Fi or home network "
                         "that a phone could reach."));
        break;
    case phone::PhoneSending::Start::Failed:
        //: %1 is the system's reason
        ShowNoNetwork(tr("The page cannot be served: %1").arg(QString::fromStdString(error)));
        break;
    }
}

SendToPhoneDialog::~SendToPhoneDialog()
{
    StopServing();
    wakeUp_.Stop();
}

void SendToPhoneDialog::BuildServingPart(QVBoxLayout* layout)
{
    servingPart_ = new QWidget(this);
    auto* part = new QVBoxLayout(servingPart_);
    part->setContentsMargins(0, 0, 0, 0);
    auto* intro = WrappedLabel("intro", servingPart_);
    intro->setText(tr("Point the phone's camera at the code, or type the address into its browser. The page offers "
                      "the right file for the phone and the steps that add it to its tones."));
    part->addWidget(intro);
    qrCode_ = new QLabel(servingPart_);
    qrCode_->setObjectName("qrCode");
    qrCode_->setAlignment(Qt::AlignCenter);
    part->addWidget(qrCode_);
    pageUrl_ = new QLabel(servingPart_);
    pageUrl_->setObjectName("pageUrl");
    pageUrl_->setTextFormat(Qt::PlainText);
    pageUrl_->setAlignment(Qt::AlignCenter);
    pageUrl_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    part->addWidget(pageUrl_);
    servingTime_ = WrappedLabel("servingTime", servingPart_);
    part->addWidget(servingTime_);
    waiting_ = WrappedLabel("waiting", servingPart_);
    waiting_->setText(tr("No phone has fetched it yet."));
    part->addWidget(waiting_);
    downloads_ = new QListWidget(servingPart_);
    downloads_->setObjectName("downloads");
    downloads_->setMaximumHeight(downloads_->fontMetrics().height() * 5);
    downloads_->hide();
    part->addWidget(downloads_);
    layout->addWidget(servingPart_);
}

void SendToPhoneDialog::BuildCablePart(QVBoxLayout* layout)
{
    cablePart_ = new QWidget(this);
    cablePart_->setObjectName("cablePart");
    cableEntries_ = new QVBoxLayout(cablePart_);
    cableEntries_->setContentsMargins(0, 0, 0, 0);
    noCableEntry_ = WrappedLabel("noCableEntry", cablePart_);
    noCableEntry_->setText(tr("Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi "
                              "network and try again."));
    cableEntries_->addWidget(noCableEntry_);
    cablePart_->hide();
    layout->addWidget(cablePart_);
}

void SendToPhoneDialog::ShowServing()
{
    const std::string url = sending_->PageUrl();
    qrCode_->setPixmap(QrPixmap(url, devicePixelRatioF()));
    pageUrl_->setText(QString::fromStdString(url));
    const auto left = sending_->Deadline() - std::chrono::steady_clock::now();
    const auto leftMs = std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
    const QTime until = QDateTime::currentDateTime().addMSecs(leftMs).time();
    //: %1 is the time of day at which serving stops
    servingTime_->setText(tr("Served while this window is open, for at most 15 minutes: until %1.")
                              .arg(QLocale().toString(until, QLocale::ShortFormat)));
    timeLimit_.start(std::chrono::milliseconds(leftMs));
    noNetwork_->hide();
    // The cable's ways are offered beside the network once there are any.
    cablePart_->setVisible(cableEntries_->count() > 1);
}

void SendToPhoneDialog::ShowNoNetwork(const QString& why)
{
    servingPart_->hide();
    noNetwork_->setText(why);
    noNetwork_->show();
    cablePart_->show();
}

void SendToPhoneDialog::AddCableEntry(QWidget* entry)
{
    noCableEntry_->hide();
    cableEntries_->addWidget(entry);
    cablePart_->show();
}

ToneType SendToPhoneDialog::ChosenToneType() const
{
    return kToneTypes[std::clamp(toneType_->currentIndex(), 0, int(std::size(kToneTypes)) - 1)];
}

void SendToPhoneDialog::ShowToneHint()
{
    //: %1 is the name of a folder on the phone: Ringtones, Notifications or Alarms
    toneHint_->setText(tr("An Android phone lists it once it lies in the phone's %1 folder.")
                           .arg(QString::fromLatin1(PhoneFolderName(ChosenToneType()))));
}

QString SendToPhoneDialog::DownloadText(const phone::PhoneDownload& download)
{
    const QString peer = QString::fromStdString(download.peerAddress);
    switch (download.kind) {
    case phone::PhoneKind::iPhone:
        return tr("Sent to an iPhone (%1)").arg(peer);
    case phone::PhoneKind::Android:
        return tr("Sent to an Android phone (%1)").arg(peer);
    case phone::PhoneKind::Other:
        break;
    }
    return tr("Sent to a phone (%1)").arg(peer);
}

void SendToPhoneDialog::TakeDownloads()
{
    std::vector<phone::PhoneDownload> downloads;
    {
        const std::lock_guard<std::mutex> lock(downloadsLock_);
        downloads.swap(newDownloads_);
    }
    for (const phone::PhoneDownload& download : downloads)
        downloads_->addItem(DownloadText(download));
    if (downloads_->count() > 0) {
        waiting_->hide();
        downloads_->show();
        downloads_->scrollToBottom();
    }
}

bool SendToPhoneDialog::IsServing() const
{
    return sending_ && sending_->IsServing();
}

void SendToPhoneDialog::TimeIsUp()
{
    StopServing();
    // The code would lead a camera to a page that no longer answers.
    qrCode_->hide();
    pageUrl_->hide();
    waiting_->hide();
    servingTime_->setText(tr("The 15 minutes are over: the page is no longer served. Choose Send to phone again to "
                             "serve it anew."));
}

void SendToPhoneDialog::done(int result)
{
    StopServing();
    QDialog::done(result);
}

void SendToPhoneDialog::StopServing()
{
    timeLimit_.stop();
    if (sending_)
        sending_->Stop();
    // Stop removes the files it serves; where it never served, they are removed here.
    for (const std::string& path : {files_.appleFilePath, files_.otherFilePath})
        std::remove(path.c_str());
}
