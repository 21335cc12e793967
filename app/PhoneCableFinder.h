#pragma once
// The ways onto a phone besides the local network, kept current while the "Send to
// phone" dialog is open: the phones the desktop has mounted (phone/MountedPhones.h) and
// the phones paired through KDE Connect or GSConnect (phone/PairedDevices.h). They are
// looked for at once and then every two seconds, so that a phone plugged in or out, or
// one coming into reach, shows up without reopening the dialog. GIO's mount list is read
// afresh each time on the main thread (it reads no folder); reading a new mount's
// folders and asking the bus run on a thread of their own, as both may take a moment.
// Changed tells when what is found differs from before.
#include <QObject>
#include <QTimer>
#include <vector>

#include "app/BackgroundTask.h"
#include "phone/MountedPhones.h"
#include "phone/PairedDevices.h"

class PhoneCableFinder : public QObject {
    Q_OBJECT
public:
    static constexpr int kLookEveryMs = 2000;

    explicit PhoneCableFinder(phone::PairedDevices paired, QObject* parent = nullptr);

    // Looks at once, then at every interval.
    void Start();
    const std::vector<phone::MountedPhone>& Phones() const { return phones_; }
    const std::vector<phone::PairedDevice>& Devices() const { return devices_; }
    const phone::PairedDevices& Paired() const { return paired_; }

signals:
    // The first look has ended, or a later one found something else.
    void Changed();

private:
    void Look();
    void Looked();

    QTimer timer_;
    phone::PairedDevices paired_;
    bool lookedOnce_ = false;
    std::vector<phone::PhoneMount> mounts_;   // the mounts the phones were recognised on
    std::vector<phone::MountedPhone> phones_;
    std::vector<phone::PairedDevice> devices_;
    // What the thread found; read once it has ended.
    bool mountsChanged_ = false;
    std::vector<phone::PhoneMount> lookingAt_;
    std::vector<phone::MountedPhone> foundPhones_;
    std::vector<phone::PairedDevice> foundDevices_;
    BackgroundTask looking_;   // last: it ends before what it writes goes
};
