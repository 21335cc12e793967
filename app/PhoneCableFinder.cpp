/*
 * Keeps the lists of mounted phones and paired devices current. Look reads the mount list on the
 * calling thread, then starts the background task, which recognises phones (only when the mounts
 * changed) and lists the paired devices into the found fields. Looked, run when the task ends,
 * copies those into the kept lists and emits Changed on the first look or when something differs.
 * A look that falls due while the last one still runs is skipped.
 */
#include "app/PhoneCableFinder.h"

#include <algorithm>

namespace {

// Lists match only when they are of equal length and equal element by element in order, so a mere
// reordering counts as a change.
bool SameMounts(const std::vector<phone::PhoneMount>& a, const std::vector<phone::PhoneMount>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const phone::PhoneMount& x, const phone::PhoneMount& y) {
                          return x.rootUri == y.rootUri && x.name == y.name;
                      });
}

bool SamePhones(const std::vector<phone::MountedPhone>& a, const std::vector<phone::MountedPhone>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const phone::MountedPhone& x, const phone::MountedPhone& y) {
                          return x.name == y.name && x.rootUri == y.rootUri && x.storageUri == y.storageUri;
                      });
}

bool SameDevices(const std::vector<phone::PairedDevice>& a, const std::vector<phone::PairedDevice>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const phone::PairedDevice& x, const phone::PairedDevice& y) {
                          return x.service == y.service && x.id == y.id && x.name == y.name;
                      });
}

}  // namespace

PhoneCableFinder::PhoneCableFinder(phone::PairedDevices paired, QObject* parent)
    : QObject(parent), paired_(std::move(paired)), looking_([this] { Looked(); })
{
    timer_.setInterval(kLookEveryMs);
    connect(&timer_, &QTimer::timeout, this, &PhoneCableFinder::Look);
}

void PhoneCableFinder::Start()
{
    Look();
    timer_.start();
}

void PhoneCableFinder::Look()
{
    if (looking_.Running())
        return;
    // Look returns early while the task runs, so lookingAt_ is never rewritten while the task
    // reads it.
    lookingAt_ = phone::ListPhoneMounts();
    // A phone's folders are read again only when the mounts changed: over MTP that is slow.
    mountsChanged_ = !lookedOnce_ || !SameMounts(lookingAt_, mounts_);
    looking_.Start([this] {
        if (mountsChanged_)
            foundPhones_ = phone::RecognisePhones(lookingAt_);
        foundDevices_ = paired_.List();
    });
}

void PhoneCableFinder::Looked()
{
    bool changed = !lookedOnce_;
    lookedOnce_ = true;
    // With the mounts unchanged the task left foundPhones_ as it was, so phones_ is kept and not
    // compared.
    if (mountsChanged_) {
        mounts_ = lookingAt_;
        changed = changed || !SamePhones(foundPhones_, phones_);
        phones_ = foundPhones_;
    }
    changed = changed || !SameDevices(foundDevices_, devices_);
    devices_ = foundDevices_;
    if (changed)
        emit Changed();
}
