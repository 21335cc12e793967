// Entry point of the Send to phone tests: the program enters a network namespace of its
// own first, while it is still single-threaded (tests/phone/TestNetwork.h), so that the
// window's server listens on the test network's private address alone and nothing leaves
// it. Built with SEND_TO_PHONE_ON_X11, it then starts an X server (Xvfb) of its own inside
// the namespace and shows the real window there; else the window is offscreen. It enters
// a mount namespace of its own too, where stand-in phones are mounted under /media.
#include <QApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "phone/StandInPhones.h"
#include "phone/TestNetwork.h"
#include "support/SendToPhoneFixture.h"

namespace {

std::string whyNotReady;
pid_t xServer = -1;

#ifdef SEND_TO_PHONE_ON_X11
// Starts Xvfb on a display of its own (it writes the display's number once it is ready)
// and points DISPLAY at it; returns why not where it cannot.
std::string StartXServer()
{
    int ready[2];
    if (pipe(ready) != 0)
        return "no pipe for the X server";
    xServer = fork();
    if (xServer < 0)
        return "the X server could not be started";
    if (xServer == 0) {
        dup2(ready[1], 3);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string display;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n')
        display += c;
    close(ready[0]);
    if (display.empty())
        return "Xvfb is not installed or did not start (bash scripts/deps.sh test installs it)";
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return {};
}
#endif

}  // namespace

namespace send_to_phone_test {

const std::string& WhyNotReady()
{
    return whyNotReady;
}

}  // namespace send_to_phone_test

int main(int argc, char** argv)
{
    // The cable's stand-in phones are mounted in a mount namespace of the tests' own.
    phone_test::EnterPrivateMedia();
    const phone_test::TestNetwork& network = phone_test::EnterTestNetwork();
    whyNotReady = network.whyNot;
#ifdef SEND_TO_PHONE_ON_X11
    if (whyNotReady.empty())
        whyNotReady = StartXServer();
#else
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    // Where the tests cannot run, Qt still starts (offscreen) and the tests skip.
    if (!whyNotReady.empty())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int result = 1;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Tallowick");
        ::testing::InitGoogleTest(&argc, argv);
        if (!whyNotReady.empty())
            std::fprintf(stderr, "Send to phone tests skip: %s\n", whyNotReady.c_str());
        result = RUN_ALL_TESTS();
    }
    if (xServer > 0) {
        kill(xServer, SIGTERM);
        waitpid(xServer, nullptr, 0);
    }
    return result;
}
