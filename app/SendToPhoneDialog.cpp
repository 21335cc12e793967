/*
 * Serves the exported ringtone files to phones and shows how they arrive. While the sending object
 * serves, the dialog shows a QR code and the page address; otherwise it explains why there is no
 * network. It also offers buttons that copy the file to a USB-mounted phone or share it with
 * paired devices, a list of what reached a phone, and a tone type that is kept in the user
 * settings. The sending callback queues downloads in newDownloads_ under downloadsLock_ and
 * signals wakeUp_, which then calls TakeDownloads. Only one cable or share transfer runs through
 * transfer_ at a time, and its end calls transferEnded_, which is set to CopyEnded or ShareEnded
 * before each start. done and the destructor set closing_, cancel a copy and call StopServing,
 * which removes both files.
 */
#include "app/SendToPhoneDialog.h"

#include <QApplication>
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

#include "app/PhoneCableFinder.h"
#include "app/UserSettings.h"
#include "phone/QrCode.h"
#include "platform/Dialogs.h"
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
    // If the text cannot be encoded, an empty pixmap is returned and the code label stays blank.
    const auto matrix = phone::EncodeQr(text);
    if (!matrix)
        return {};
    // The quiet zone lies on both sides, so it counts twice in the side's width in modules.
    const int modules = matrix->Size() + 2 * phone::kQrQuietZoneModules;
    // For example, 37 modules in all give 264 / 37 = 7 logical pixels per module. A large code of
    // 70 modules gives 3, which is raised to 4, so the code then grows past kCodeSide rather than
    // becoming unreadable.
    const int logicalModule = std::max(kSmallestModule, kCodeSide / modules);
    // The module is rounded to whole device pixels. At a ratio of 1.5, 7 × 1.5 = 10.5 rounds to
    // 11, so the code shows at 37 × 11 / 1.5 ≈ 271 logical pixels instead of exactly 264.
    const int deviceModule = std::max(1, qRound(logicalModule * devicePixelRatio));
    QPixmap pixmap = QPixmap::fromImage(phone::QrImage(*matrix, deviceModule));
    // With the ratio set, Qt lays the pixmap out at its device size divided by the ratio, so it is
    // not scaled again.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// "30 s", "12.5 s": the ringtone's length in the user's number format.
QString LengthText(long long lengthMs)
{
    // 12500 ms gives 12.5 and is not whole, so it shows with one decimal as "12.5 s". 30000 ms is
    // whole and shows as "30 s". 12345 ms shows as "12.3 s".
    const double seconds = double(lengthMs) / 1000.0;
    const bool whole = lengthMs % 1000 == 0;
    //: The ringtone's length in seconds; %1 is the number
    return SendToPhoneDialog::tr("%1 s").arg(QLocale().toString(seconds, 'f', whole ? 0 : 1));
}

// The order of the combo box's items: an item's index is its position here, which ChosenToneType
// and the restored setting both rely on.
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
    // Reached only for a value outside the three listed.
    return {};
}

const char* const kToneTypeKey = "SendToPhone/ToneType";

// The step that takes a file from the phone's Downloads folder into its list of tones.
QString AddFromDownloadsStep(ToneType type)
{
    // Ringtone falls through to the text after the switch, as does any value not listed.
    switch (type) {
    case ToneType::Notification:
        return SendToPhoneDialog::tr("To add it to the list: in the phone's sound settings, choose the default "
                                     "notification sound and add a sound from Downloads (the names vary by maker).");
    case ToneType::Alarm:
        return SendToPhoneDialog::tr("To add it to the list: in the phone's Clock app, open an alarm, choose its sound "
                                     "and add a sound from Downloads (the names vary by maker).");
    case ToneType::Ringtone:
        break;
    }
    return SendToPhoneDialog::tr("To add it to the list: in the phone's sound settings, choose the phone ringtone "
                                 "and add a sound from Downloads (the names vary by maker).");
}

QLabel* WrappedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Begin is called on sending without a null check, so it must hold a sending object.
SendToPhoneDialog::SendToPhoneDialog(const phone::SendingFiles& files, QWidget* parent,
                                     std::unique_ptr<phone::PhoneSending> sending, phone::PairedDevices paired)
    : QDialog(parent),
      files_(files),
      sending_(std::move(sending)),
      wakeUp_([this] { TakeDownloads(); }),
      transfer_([this] {
          // transferEnded_ is empty until the first transfer sets it.
          if (transferEnded_)
              transferEnded_();
      })
{
    setObjectName("SendToPhoneDialog");
    setWindowTitle(tr("Send to phone"));
    auto* layout = new QVBoxLayout(this);
    // A fixed size lets the dialog shrink and grow as its parts are shown and hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* name = WrappedLabel("ringtoneName", this);
    //: The ringtone's name and its length ("30 s")
    name->setText(tr("“%1”, %2 long").arg(QString::fromStdString(files_.title), LengthText(files_.lengthMs)));
    // Plain text, so that markup characters in a song's title show as they are.
    name->setTextFormat(Qt::PlainText);
    QFont heading = name->font();
    heading.setBold(true);
    name->setFont(heading);
    layout->addWidget(name);

    BuildServingPart(layout);

    noNetwork_ = WrappedLabel("noNetwork", this);
    noNetwork_->setTextFormat(Qt::PlainText);
    layout->addWidget(noNetwork_);
    BuildCablePart(layout, std::move(paired));
    // What reached a phone, by the network or the cable.
    downloads_ = new QListWidget(this);
    downloads_->setObjectName("downloads");
    // Room for about five lines before the list scrolls.
    downloads_->setMaximumHeight(downloads_->fontMetrics().height() * 5);
    // Hidden until AddSentLine adds the first line.
    downloads_->hide();
    layout->addWidget(downloads_);

    auto* toneRow = new QHBoxLayout;
    auto* toneLabel = new QLabel(tr("Use it as:"), this);
    toneType_ = new QComboBox(this);
    toneType_->setObjectName("toneType");
    for (ToneType type : kToneTypes)
        toneType_->addItem(ToneTypeName(type));
    // A missing or unknown word gives no value, and the first item, Ringtone, stays chosen.
    const auto stored = ToneTypeFromWord(UserSettings().value(kToneTypeKey).toString().toStdString());
    if (stored)
        toneType_->setCurrentIndex(int(std::find(std::begin(kToneTypes), std::end(kToneTypes), *stored) - kToneTypes));
    toneLabel->setBuddy(toneType_);
    toneRow->addWidget(toneLabel);
    toneRow->addWidget(toneType_);
    toneRow->addStretch();
    layout->addLayout(toneRow);
    toneHint_ = WrappedLabel("toneHint", this);
    layout->addWidget(toneHint_);
    notificationOffer_ = new QWidget(this);
    notificationOffer_->setObjectName("notificationOffer");
    auto* offer = new QHBoxLayout(notificationOffer_);
    offer->setContentsMargins(0, 0, 0, 0);
    auto* offerText = WrappedLabel("notificationOfferText", notificationOffer_);
    offerText->setText(tr("A notification lasts 1 to 5 s: this selection is longer."));
    offer->addWidget(offerText, 1);
    auto* cut = new QPushButton(tr("Cut a notification"), notificationOffer_);
    cut->setObjectName("cutNotification");
    // Not an auto default, so Enter keeps going to Close.
    cut->setAutoDefault(false);
    // The dialog only signals here; the cut itself is done by whoever connects to
    // NotificationWanted.
    connect(cut, &QPushButton::clicked, this, &SendToPhoneDialog::NotificationWanted);
    offer->addWidget(cut);
    layout->addWidget(notificationOffer_);
    // Connected only after the stored index is set, so restoring it does not write the setting
    // back.
    connect(toneType_, &QComboBox::currentIndexChanged, this, &SendToPhoneDialog::ToneTypeChosen);
    // Fills the hints for the restored type, since the change signal was not yet connected when it
    // was set.
    ShowToneHint();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);

    timeLimit_.setSingleShot(true);
    connect(&timeLimit_, &QTimer::timeout, this, &SendToPhoneDialog::TimeIsUp);

    std::string error;
    // The handle is read here, so the callback needs only an integer and touches no widget.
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
    // Each outcome either shows the serving part, or hides it and shows the reason in noNetwork_.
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

// Does the same as done, for a dialog deleted without being closed. closing_ keeps CopyEnded and
// ShareEnded from showing messages.
SendToPhoneDialog::~SendToPhoneDialog()
{
    closing_ = true;
    if (copy_)
        copy_->Cancel();
    StopServing();
    // Stopped after serving ends, as the server's callback is what signals it.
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
    layout->addWidget(servingPart_);
}

void SendToPhoneDialog::BuildCablePart(QVBoxLayout* layout, phone::PairedDevices paired)
{
    cablePart_ = new QWidget(this);
    cablePart_->setObjectName("cablePart");
    cableEntries_ = new QVBoxLayout(cablePart_);
    cableEntries_->setContentsMargins(0, 0, 0, 0);
    noCableEntry_ = WrappedLabel("noCableEntry", cablePart_);
    noCableEntry_->setText(tr("Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi "
                              "network and try again."));
    cableEntries_->addWidget(noCableEntry_);
    cableWays_ = new QWidget(cablePart_);
    cableWays_->setObjectName("cableWays");
    // The layout is replaced on each ShowCableWays.
    new QVBoxLayout(cableWays_);
    cableWays_->layout()->setContentsMargins(0, 0, 0, 0);
    cableWays_->hide();
    cableEntries_->addWidget(cableWays_);
    shareHint_ = WrappedLabel("shareHint", cablePart_);
    shareHint_->hide();
    cableEntries_->addWidget(shareHint_);
    layout->addWidget(cablePart_);
    // Each Changed signal rebuilds the copy and send buttons.
    cableFinder_ = new PhoneCableFinder(std::move(paired), this);
    connect(cableFinder_, &PhoneCableFinder::Changed, this, &SendToPhoneDialog::ShowCableWays);
    cableFinder_->Start();
}

void SendToPhoneDialog::ShowServing()
{
    const std::string url = sending_->PageUrl();
    qrCode_->setPixmap(QrPixmap(url, devicePixelRatioF()));
    pageUrl_->setText(QString::fromStdString(url));
    // Time left until the sending object's deadline. A deadline already past clamps to 0, so the
    // timer fires at once and TimeIsUp runs.
    const auto left = sending_->Deadline() - std::chrono::steady_clock::now();
    const auto leftMs = std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
    // The wall-clock time of day at which serving stops.
    const QTime until = QDateTime::currentDateTime().addMSecs(leftMs).time();
    //: %1 is the time of day at which serving stops
    servingTime_->setText(tr("Served while this window is open, for at most 15 minutes: until %1.")
                              .arg(QLocale().toString(until, QLocale::ShortFormat)));
    timeLimit_.start(std::chrono::milliseconds(leftMs));
    noNetwork_->hide();
}

void SendToPhoneDialog::ShowNoNetwork(const QString& why)
{
    servingPart_->hide();
    noNetwork_->setText(why);
    noNetwork_->show();
}

void SendToPhoneDialog::AddCableEntry(QWidget* entry)
{
    noCableEntry_->hide();
    cableEntries_->addWidget(entry);
    cablePart_->show();
}

ToneType SendToPhoneDialog::ChosenToneType() const
{
    // The clamp turns an index of -1, from an empty box, into the first type.
    return kToneTypes[std::clamp(toneType_->currentIndex(), 0, int(std::size(kToneTypes)) - 1)];
}

void SendToPhoneDialog::ToneTypeChosen()
{
    // Stored as a word, which ToneTypeFromWord reads back when the next dialog opens.
    UserSettings().setValue(kToneTypeKey, QString::fromLatin1(ToneTypeWord(ChosenToneType())));
    ShowToneHint();
}

void SendToPhoneDialog::ShowToneHint()
{
    //: %1 is the name of a folder on the phone: Ringtones, Notifications or Alarms
    toneHint_->setText(tr("An Android phone lists it once it lies in the phone's %1 folder.")
                           .arg(QString::fromLatin1(PhoneFolderName(ChosenToneType()))));
    shareHint_->setText(tr("A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. "
                           "Keep this window open until the phone shows the file.") +
                        ' ' + AddFromDownloadsStep(ChosenToneType()));
    // Offered only for a notification whose selection is longer than kLongestNotificationMs.
    notificationOffer_->setVisible(ChosenToneType() == ToneType::Notification &&
                                   files_.lengthMs > kLongestNotificationMs);
}

std::string SendToPhoneDialog::PhoneFileName(ToneType type) const
{
    return phone::ServedFileName(files_.title + ToneTypeNameSuffix(type), files_.otherFilePath);
}

void SendToPhoneDialog::ShowCableWays()
{
    // A widget holds only one layout, so the old layout is deleted before a new one is made.
    delete cableWays_->layout();
    // The old buttons go once control has left them: this may run from a click on one.
    for (QWidget* old : cableWays_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    auto* ways = new QVBoxLayout(cableWays_);
    ways->setContentsMargins(0, 0, 0, 0);
    // While a transfer runs, every button is disabled, and the one whose name matches
    // transferTarget_ shows that it is busy.
    const bool busy = transfer_.Running();
    for (const phone::MountedPhone& phone : cableFinder_->Phones()) {
        const QString name = QString::fromStdString(phone.name);
        const bool copying = busy && transferTarget_ == name;
        //: %1 is the phone's name
        QString text = tr("Copy to %1").arg(name);
        if (copying)
            //: %1 is the phone's name
            text = tr("Copying to %1…").arg(name);
        auto* button = new QPushButton(text, cableWays_);
        button->setObjectName("copyToPhone");
        button->setAutoDefault(false);
        button->setEnabled(!busy);
        // The phone is captured by value because Phones() can change before the click.
        connect(button, &QPushButton::clicked, this, [this, phone] { CopyToPhone(phone, ChosenToneType(), false); });
        ways->addWidget(button);
    }
    for (const phone::PairedDevice& device : cableFinder_->Devices()) {
        const bool sending = busy && transferTarget_ == device.name;
        //: %1 is the name of a phone paired through KDE Connect or GSConnect
        QString text = tr("Send to %1").arg(device.name);
        if (sending)
            //: %1 is the name of a phone paired through KDE Connect or GSConnect
            text = tr("Sending to %1…").arg(device.name);
        auto* button = new QPushButton(text, cableWays_);
        button->setObjectName("sendToDevice");
        button->setAutoDefault(false);
        button->setEnabled(!busy);
        connect(button, &QPushButton::clicked, this, [this, device] { ShareWithDevice(device); });
        ways->addWidget(button);
    }
    const bool found = !cableFinder_->Phones().empty() || !cableFinder_->Devices().empty();
    cableWays_->setVisible(found);
    shareHint_->setVisible(!cableFinder_->Devices().empty());
    // cableEntries_ holds noCableEntry_, cableWays_ and shareHint_. A count above 3 means
    // AddCableEntry added an entry, so the note stays hidden.
    noCableEntry_->setVisible(!found && cableEntries_->count() <= 3);
}

void SendToPhoneDialog::CopyToPhone(const phone::MountedPhone& phone, ToneType type, bool replace)
{
    // A request made while a transfer runs is ignored.
    if (transfer_.Running())
        return;
    // copy_ is kept so that done and the destructor can cancel it.
    copy_ = std::make_unique<phone::PhoneCopy>(phone);
    copyPhone_ = phone;
    copyType_ = type;
    transferTarget_ = QString::fromStdString(phone.name);
    transferEnded_ = [this] { CopyEnded(); };
    const std::string source = files_.otherFilePath;
    const std::string name = PhoneFileName(copyType_);
    // The job uses this raw pointer, and copy_ owns the object until CopyEnded resets it.
    phone::PhoneCopy* copy = copy_.get();
    transfer_.Start([this, copy, source, name, type, replace] { copied_ = copy->Copy(source, name, type, replace); });
    ShowCableWays();
}

void SendToPhoneDialog::CopyEnded()
{
    // Released first, so a Replace answer below can make a new copy object.
    copy_.reset();
    const QString phoneName = transferTarget_;
    transferTarget_.clear();
    ShowCableWays();
    // A closing dialog only refreshes its buttons and asks nothing.
    if (closing_)
        return;
    const QString caption = QApplication::applicationDisplayName();
    const QString folder = QString::fromLatin1(PhoneFolderName(copyType_));
    switch (copied_.outcome) {
    case phone::CopyOutcome::Copied:
        //: %1 is the phone's name, %2 the folder on the phone: Ringtones, Notifications or Alarms
        AddSentLine(tr("Copied to %1 (%2)").arg(phoneName, folder));
        break;
    case phone::CopyOutcome::Exists: {
        //: %1 is the file's name, %2 the folder on the phone: Ringtones, Notifications or Alarms
        const QString question = tr("“%1” is already in the phone's %2 folder. Replace it?")
                                     .arg(QString::fromStdString(PhoneFileName(copyType_)), folder);
        if (Dialogs::Current().Message(this, caption, question, QMessageBox::Question,
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            CopyToPhone(copyPhone_, copyType_, true);
        break;
    }
    case phone::CopyOutcome::Failed:
        Dialogs::Current().Message(this, caption, copied_.message, QMessageBox::Warning, QMessageBox::Ok);
        break;
    }
}

void SendToPhoneDialog::ShareWithDevice(const phone::PairedDevice& device)
{
    if (transfer_.Running())
        return;
    transferTarget_ = device.name;
    transferEnded_ = [this] { ShareEnded(); };
    const std::string path = files_.otherFilePath;
    const phone::PairedDevices& paired = cableFinder_->Paired();
    // paired is captured by reference and belongs to cableFinder_, a child of the dialog.
    transfer_.Start([this, &paired, device, path] { shared_ = paired.Share(device, path); });
    ShowCableWays();
}

void SendToPhoneDialog::ShareEnded()
{
    const QString deviceName = transferTarget_;
    transferTarget_.clear();
    ShowCableWays();
    if (closing_)
        return;
    // A failed share shows its error; nothing is added to the list.
    if (shared_.sent) {
        //: %1 is the name of a phone paired through KDE Connect or GSConnect
        AddSentLine(tr("Sent to %1 (Downloads)").arg(deviceName));
    } else {
        Dialogs::Current().Message(this, QApplication::applicationDisplayName(), shared_.error, QMessageBox::Warning,
                                   QMessageBox::Ok);
    }
}

void SendToPhoneDialog::AddSentLine(const QString& line)
{
    downloads_->addItem(line);
    waiting_->hide();
    downloads_->show();
    downloads_->scrollToBottom();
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
        // The swap empties the shared list and holds the lock only for the exchange, not while
        // lines are added.
        downloads.swap(newDownloads_);
    }
    for (const phone::PhoneDownload& download : downloads)
        AddSentLine(DownloadText(download));
}

bool SendToPhoneDialog::IsServing() const
{
    return sending_ && sending_->IsServing();
}

void SendToPhoneDialog::TimeIsUp()
{
    // The file removal in StopServing happens here already, not only on close.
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
    // A copy that runs ends and leaves nothing on the phone; what ends now is told no more.
    closing_ = true;
    // Cancelled before the dialog closes, so the copy leaves nothing on the phone.
    if (copy_)
        copy_->Cancel();
    StopServing();
    QDialog::done(result);
}

void SendToPhoneDialog::StopServing()
{
    // Stopping the timer keeps TimeIsUp from running after serving has already ended.
    timeLimit_.stop();
    if (sending_)
        sending_->Stop();
    // Stop removes the files it serves; where it never served, they are removed here.
    for (const std::string& path : {files_.appleFilePath, files_.otherFilePath})
        std::remove(path.c_str());
}
