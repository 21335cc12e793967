/*
 * Turns SIGINT, SIGTERM and SIGHUP into an orderly end. The constructor blocks them, so threads
 * started later inherit the block, and reads them through a signalfd on a watch thread. That
 * thread polls the signalfd beside an eventfd that the destructor writes to stop it. A signal runs
 * the callback, then ends the program by that signal.
 */
#include "cli/EndingSignals.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t EndingSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : kEndingSignals)
        sigaddset(&set, signalNumber);
    return set;
}

// Ends the program by the signal, as its default action does.
[[noreturn]] void EndBy(int signalNumber)
{
    // With the default action restored, the raise below ends the process instead of being caught.
    std::signal(signalNumber, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    // Still blocked in this thread, the raised signal would stay pending; unblocking it lets it be
    // delivered.
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signalNumber);
    // Reached only if the signal did not end the process; 128 + the number matches the status a
    // signal gives.
    _exit(128 + signalNumber);
}

}  // namespace

EndingSignals::EndingSignals(std::function<void(int signal)> onSignal) : onSignal_(std::move(onSignal))
{
    const sigset_t set = EndingSet();
    // earlier_ keeps the prior mask, restored on failure or in the destructor.
    pthread_sigmask(SIG_BLOCK, &set, &earlier_);
    signalFd_ = signalfd(-1, &set, SFD_CLOEXEC);
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    if (signalFd_ >= 0 && wakeFd_ >= 0) {
        thread_ = std::thread([this] { Watch(); });
        return;
    }
    // Without a watch the signals keep their usual effect: the program ends at once, and
    // its tools with it (export/RunAndWait.h).
    pthread_sigmask(SIG_SETMASK, &earlier_, nullptr);
}

EndingSignals::~EndingSignals()
{
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        while (write(wakeFd_, &one, sizeof one) < 0 && errno == EINTR) {
        }
        thread_.join();
    }
    if (signalFd_ >= 0)
        close(signalFd_);
    if (wakeFd_ >= 0)
        close(wakeFd_);
    pthread_sigmask(SIG_SETMASK, &earlier_, nullptr);
}

void EndingSignals::Watch()
{
    pollfd watched[] = {{signalFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // A wake from the destructor ends the watch even if a signal is also pending.
        if (watched[1].revents != 0)
            return;
        signalfd_siginfo received {};
        if (read(signalFd_, &received, sizeof received) != sizeof received)
            continue;
        const int signalNumber = int(received.ssi_signo);
        onSignal_(signalNumber);
        EndBy(signalNumber);
    }
}
