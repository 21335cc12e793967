// window_signal_probe: the main window as the program runs it (RunMainWindow, with the
// program's handling of SIGTERM, SIGINT and SIGHUP), given one piece of work, for
// tests/app/window_signal_test.cpp, which signals it midway. Its dialogs are answered
// without a user (the save dialog with the target, every box with its escape button).
//
//   window_signal_probe export <song> <target>   saves the whole song as the target
//   window_signal_probe loop <song>              loops the whole song (L)
//   window_signal_probe idle                     only starts
//
// It prints one line once the work is under way: "exporting" when the tool has told its
// first percentage, "preparing" while the loop's tool runs, "looping <preview file>" once
// the loop is heard, "started" for idle.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>

#include "app/LoopPreview.h"
#include "app/WindowStart.h"
#include "app/mainunit.h"
#include "audio/MediaPlayer.h"
#include "strip/WaveRender.h"
#include "support/FakeDialogs.h"

namespace {

void Say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Checks the condition as the window's events go by, and says the line once it holds.
void SayWhen(TMainForm& window, std::function<bool()> condition, std::function<QString()> line)
{
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, condition, line] {
        if (!condition())
            return;
        poll->stop();
        Say(line());
    });
    poll->start(20);
}

void SelectTheWholeSong(TMainForm& window)
{
    window.FRender->SetBeginPos(0);
    window.FRender->SetEndPos(int32_t(window.SongLength().WholeSeconds() * TWaveRender::ColumnsPerSecond));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PrepareWindowApplication();
    TMediaPlayer::SetUseNullOutput(true);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "idle" || (mode == "loop" && argc == 3) || (mode == "export" && argc == 4))) {
        std::fprintf(stderr, "usage: window_signal_probe export <song> <target> | loop <song> | idle\n");
        return 2;
    }
    fixtures::FakeDialogs dialogs;
    if (mode == "export")
        dialogs.saveAnswers.push_back(fixtures::FakeDialogs::Pick(argv[3]));
    return RunMainWindow([&](TMainForm& window) {
        window.show();
        if (mode == "idle") {
            Say("started");
            return;
        }
        dialogs.openAnswers.push_back(fixtures::FakeDialogs::Pick(argv[2]));
        window.btnOpenClick(window.btnOpen);
        SelectTheWholeSong(window);
        if (mode == "export") {
            window.btnSaveClick(window.btnSave);
            SayWhen(window, [&window] { return window.sb_status->Caption().endsWith('%'); },
                    [] { return QString("exporting"); });
            return;
        }
        window.LoopSelectionClick(&window);
        Say("preparing");
        SayWhen(window, [&window] { return window.Loop()->Player().Mode() == TMediaPlayer::ModePlaying; },
                [&window] { return "looping " + window.Loop()->PreviewFile(); });
    });
}
