// The strip at any zoom on a 10-hour MP3 (made by bench/app/long_mp3.sh; the path is the
// first argument, or TALLOWICK_LONG_MP3):
//  - ZoomedRedraw/steps: a scroll of the view by a few pixels and its redraw, steps zoom
//    steps from the default scale (negative: out, down to the whole song; positive: in,
//    up to eight pixels a sample), in the middle of the song, the samples of a fine view
//    in hand (goal: at most 2 ms);
//  - FirstFineViewNearTheEnd/steps: from the view's request to the samples in hand, a
//    minute before the end of the song, with a loader opened for it (goal: 50 ms);
//  - FineSamplesMemory/steps: the resident memory that the loader and the samples of a
//    fine view add to a process that has opened the song already, as the window's
//    player has (counter added_MB; goal: at most 20 MB).
#include <benchmark/benchmark.h>

#include "bench/support/Programs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "analysis/SpanDecoder.h"
#include "analysis/SpanLoader.h"
#include "base/SampleSpan.h"
#include "strip/StripView.h"
#include "strip/WaveRender.h"
#include "strip/ZoomScrolling.h"
#include "strip/ZoomedStrip.h"

namespace {

constexpr int kHeight = 152;
const MediaTime kTenHours = MediaTime::FromSeconds(10 * 3600);
constexpr int kTenHourColumns = 10 * 3600 * TWaveRender::ColumnsPerSecond;
std::string songPath;

// The 10-hour strip as the window holds it, its view zoomed by some steps around the
// middle of its viewport.
struct ZoomedStrip10h {
    explicit ZoomedStrip10h(int steps, MediaTime at) : render(nullptr, 276, kHeight)
    {
        view = new StripView;
        view->SetStrip(&render);
        area.resize(363, 171);
        area.setWidget(view);
        scrolling = std::make_unique<ZoomScrolling>(area, *view);
        area.show();
        view->SetSong(kTenHours, 44100);
        view->resize(kTenHourColumns, kHeight);
        render.SetWaveWidth(kTenHourColumns);
        render.SetCursorTime(at);
        view->ZoomInAroundCursor();
        view->ZoomAt(steps - 1, 180);
        QApplication::processEvents();
    }
    ~ZoomedStrip10h() { view->SetStrip(nullptr); }

    TWaveRender render;
    QScrollArea area;
    std::unique_ptr<ZoomScrolling> scrolling;
    StripView* view = nullptr;
};

// Asks a loader for what the view wants and waits for it; returns the wait in ms.
double LoadSamples(SpanLoader& loader, ZoomedStrip10h& strip)
{
    QElapsedTimer clock;
    bool ready = false;
    QObject::connect(&loader, &SpanLoader::SpanReady, strip.view, [&](std::shared_ptr<const SampleSpan> span) {
        strip.view->SetSamples(std::move(span));
        ready = true;
    });
    const auto connection = QObject::connect(strip.view, &StripView::SamplesWanted, &loader, &SpanLoader::Request);
    clock.start();
    strip.view->ScrollBy(1);   // the view asks for its samples
    while (!ready && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(connection);
    return double(clock.nsecsElapsed()) / 1e6;
}

void ZoomedRedraw(benchmark::State& state)
{
    ZoomedStrip10h strip(int(state.range(0)), MediaTime{kTenHours.milliseconds / 2});
    SpanLoader loader;
    loader.SetFile(songPath);
    if (!strip.view->IsDefaultScale() && ZoomedStrip::WantsSamples(strip.view->Zoom()))
        LoadSamples(loader, strip);
    int step = 0;
    for (auto _ : state) {
        strip.view->ScrollBy((step++ % 2) ? -3 : 3);
        const QImage image = strip.view->VisibleImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void FirstFineViewNearTheEnd(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ZoomedStrip10h strip(int(state.range(0)), kTenHours - MediaTime::FromSeconds(60));
        SpanLoader loader;
        loader.SetFile(songPath);
        state.ResumeTiming();
        const double ms = LoadSamples(loader, strip);
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        if (!strip.view->Samples())
            state.SkipWithError("no samples arrived");
        state.ResumeTiming();
    }
}

void FineSamplesMemory(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto strip = std::make_unique<ZoomedStrip10h>(int(state.range(0)), MediaTime{kTenHours.milliseconds / 2});
        // The window's player has opened the song (and so loaded the FFmpeg libraries and
        // a decoder) before any zoom: what zooming adds is measured from there.
        const SpanDecoder playersDecoder(songPath);
        const double before = bench::ResidentMegabytes();
        state.ResumeTiming();
        auto loader = std::make_unique<SpanLoader>();
        loader->SetFile(songPath);
        LoadSamples(*loader, *strip);
        state.PauseTiming();
        state.counters["added_MB"] = bench::ResidentMegabytes() - before;
        state.counters["samples"] = strip->view->Samples() ? double(strip->view->Samples()->Samples().size()) : 0;
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(ZoomedRedraw)->Arg(-9)->Arg(-4)->Arg(0)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstFineViewNearTheEnd)->Arg(4)->Arg(6)->Arg(16)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FineSamplesMemory)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* fromEnvironment = std::getenv("TALLOWICK_LONG_MP3");
    songPath = argc > 1 && argv[1][0] != '-' ? argv[1] : (fromEnvironment ? fromEnvironment : "");
    if (songPath.empty()) {
        std::fprintf(stderr, "usage: zoom_bench TEN_HOURS.mp3 [benchmark options] (make one with bench/app/long_mp3.sh)\n");
        return 2;
    }
    if (argc > 1 && argv[1][0] != '-') {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
