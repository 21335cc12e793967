// Without FFTW on the machine, an open song's levels still come whole and its hook
// analysis fails, however long the song: the decoding does not wait for a hook analysis
// that has given up. (A process of its own: FFTW is loaded once per process.)
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "analysis/ColumnLevels.h"
#include "analysis/FftwLibrary.h"
#include "analysis/SongAnalysis.h"
#include "support/Fixtures.h"

TEST(SongAnalysisWithoutFftw, LevelsComeWholeAndTheHookFails)
{
    ASSERT_TRUE(analysis::UseFftwLibraryName("libtallowick-no-such-fftw.so.3"));
    fixtures::ScratchDir dir;
    // A minute at 48 kHz: more than the decoding hands over before it waits for the
    // hook's thread to take the samples.
    const std::string path = dir.file("minute.flac");
    ASSERT_TRUE(fixtures::MakeTone(path, 60, 48000, 2));
    SongAnalysis analysis(path, 5, 30);
    std::size_t columns = 0;
    QObject::connect(&analysis, &SongAnalysis::LevelsArrived,
                     [&](const std::vector<ColumnLevels::Level>& levels) { columns += levels.size(); });
    QElapsedTimer timer;
    timer.start();
    while ((!analysis.LevelsFinished() || !analysis.HookFinished()) && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(analysis.LevelsFinished());
    ASSERT_TRUE(analysis.HookFinished());
    EXPECT_EQ(analysis.LevelsOutcome(), SongAnalysis::Outcome::Complete);
    EXPECT_EQ(analysis.HookOutcome(), SongAnalysis::Outcome::Failed);
    EXPECT_EQ(columns, 300u);
    EXPECT_EQ(analysis.Finder(), nullptr);
}
