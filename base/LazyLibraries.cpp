/*
 * Loads the libraries at most once per process. Load returns at once when loaded_ is already set;
 * otherwise it takes the mutex and runs Open only on the first attempt, keeping its error text for
 * every later call. Function loads on first use and aborts the program if loading fails.
 * UseSonames works only before that first attempt. Open opens every library first, then fills
 * addresses_ in the order of functions_.
 */
#include "base/LazyLibraries.h"

#include "base/SharedLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace base {

LazyLibraries::LazyLibraries(std::string what, std::vector<std::string> sonames,
                             std::vector<LibraryFunction> functions, void (*afterLoad)())
    : what_(std::move(what)),
      functions_(std::move(functions)),
      afterLoad_(afterLoad),
      sonames_(std::move(sonames)),
      addresses_(functions_.size(), nullptr)
{
}

bool LazyLibraries::Load(std::string* error)
{
    // Lock-free path: the acquire pairs with the release store below, so the addresses Open wrote
    // are visible here.
    if (loaded_.load(std::memory_order_acquire))
        return true;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!tried_) {
        tried_ = true;
        error_ = Open();
        if (error_.empty()) {
            // Set before afterLoad runs, so that what it calls through Function does not
            // come back here for the lock.
            loaded_.store(true, std::memory_order_release);
            if (afterLoad_)
                afterLoad_();
        }
    }
    // Reached after the first attempt or by any later call; a failure reports the same stored
    // reason every time.
    if (error_.empty())
        return true;
    if (error)
        *error = error_;
    return false;
}

bool LazyLibraries::Loaded() const
{
    return loaded_.load(std::memory_order_acquire);
}

bool LazyLibraries::UseSonames(std::vector<std::string> sonames)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (tried_)
        return false;
    sonames_ = std::move(sonames);
    return true;
}

void* LazyLibraries::Function(int index)
{
    if (!loaded_.load(std::memory_order_acquire)) {
        std::string error;
        if (!Load(&error)) {
            std::fprintf(stderr, "%s cannot be loaded (%s); %s cannot be called.\n", what_.c_str(), error.c_str(),
                         functions_[index].name);
            // A function that cannot be found has no address to return, so the process stops.
            std::abort();
        }
    }
    return addresses_[index];
}

std::string LazyLibraries::Open()
{
    std::vector<void*> handles(sonames_.size(), nullptr);
    std::string why;
    for (std::size_t i = 0; i < sonames_.size(); ++i) {
        handles[i] = OpenSharedLibrary(sonames_[i], why);
        if (!handles[i])
            return why;
    }
    // functions_[i].library indexes both handles and sonames_: an entry {1, "f"} looks up f in the
    // second library opened.
    for (std::size_t i = 0; i < functions_.size(); ++i) {
        const int library = functions_[i].library;
        addresses_[i] = FindSharedFunction(handles[library], sonames_[library], functions_[i].name, why);
        // A failure can leave addresses_ partly filled, but loaded_ is never set, so those entries
        // are never read.
        if (!addresses_[i])
            return why;
    }
    return {};
}

}  // namespace base
