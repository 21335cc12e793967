#include "platform/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes into; read by the main loop.
int gPipe[2] = {-1, -1};
struct sigaction gEarlier[NSIG];
bool gTaken[NSIG] = {};

extern "C" void TellMainLoop(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a signal for the main loop; this one is then not needed.
    while (write(gPipe[1], &number, 1) < 0 && errno == EINTR) {
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals()
{
    if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        gPipe[0] = gPipe[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
    for (int signalNumber : kTerminationSignals) {
        struct sigaction earlier {};
        if (sigaction(signalNumber, nullptr, &earlier) != 0 || earlier.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = TellMainLoop;
        sigemptyset(&action.sa_mask);
        // The handler is taken away as it runs: a second signal ends the program at once.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        if (sigaction(signalNumber, &action, &gEarlier[signalNumber]) == 0)
            gTaken[signalNumber] = true;
    }
}

TerminationSignals::~TerminationSignals()
{
    for (int signalNumber : kTerminationSignals) {
        if (gTaken[signalNumber]) {
            sigaction(signalNumber, &gEarlier[signalNumber], nullptr);
            gTaken[signalNumber] = false;
        }
    }
    notifier_.reset();
    for (int& end : gPipe) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

void TerminationSignals::ReadPipe()
{
    unsigned char number = 0;
    ssize_t n;
    while ((n = read(gPipe[0], &number, 1)) < 0 && errno == EINTR) {
    }
    if (n != 1 || received_ != 0)
        return;
    received_ = number;
    // The program now ends in order; any further signal ends it at once.
    for (int signalNumber : kTerminationSignals)
        if (gTaken[signalNumber])
            std::signal(signalNumber, SIG_DFL);
    emit Arrived(received_);
}

void TerminationSignals::EndByReceivedSignal()
{
    if (received_ == 0)
        return;
    std::signal(received_, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, received_);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(received_);
    // Not reached: the signal's default action ends the process.
    _exit(128 + received_);
}
