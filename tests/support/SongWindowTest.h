#pragma once
// Test fixtures of the real window (offscreen) with a generated song open, shared by the
// editing tests. Each takes the test's base class (::testing::Test, or TestWithParam for
// tests run over a table of cases).
//  - ToneWindowTest: a 40-second stereo tone at 22050 Hz, in the shown and active window.
//  - ClickSongWindowTest: five minutes of silence at 8000 Hz with one sample at 0.9 of full
//    scale, 20.15425 s in (kClickSample), in the shown window: a place that every zoom
//    can find exactly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
#include <string>

#include "app/appDefine.h"
#include "audio/MediaPlayer.h"
#include "controls/TimeFieldEditor.h"
#include "platform/Label.h"
#include "strip/StripView.h"
#include "strip/WaveRender.h"
#include "support/Fixtures.h"
#include "support/WindowFixture.h"

namespace fixtures {

// The click song's rate, length and the sample of its click.
namespace click_song {
constexpr int kRate = 8000;
constexpr int kSeconds = 300;
constexpr std::int64_t kClickSample = 20 * kRate + 1234;
}  // namespace click_song

// What both fixtures reach in the window.
template <class Base>
class SongWindowTest : public Base {
protected:
    TimeFieldEditor& Editor() { return *w.form->findChild<TimeFieldEditor*>("timeFieldEditor"); }
    TWaveRender& Strip() { return *w.form->FRender; }
    StripView& View() { return *w.form->imgWave; }
    QScrollBar& AreaBar() { return *w.form->ScrollBoxWave->horizontalScrollBar(); }
    // Double-clicks a time field and types text into the editor that opens, without taking it.
    void TypeIntoEditor(TLabel* label, const QString& text)
    {
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(Editor().isVisible());
        Editor().selectAll();
        QTest::keyClicks(&Editor(), text);
    }

    WindowFixture w;
};

template <class Base = ::testing::Test>
class ToneWindowTest : public SongWindowTest<Base> {
protected:
    void SetUp() override
    {
        WindowFixture& w = this->w;
        source = w.files.file("song.wav");
        ASSERT_TRUE(MakeTone(source, 40, 22050, 2));
        w.form->show();
        w.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
        w.Open(source);
        w.Idle();
    }

    std::string source;
};

template <class Base = ::testing::Test>
class ClickSongWindowTest : public SongWindowTest<Base> {
protected:
    void SetUp() override
    {
        using namespace click_song;
        WindowFixture& w = this->w;
        file = w.files.file("click.wav");
        ASSERT_TRUE(Ffmpeg({"-f", "lavfi", "-i",
                            "aevalsrc=if(eq(n\\," + std::to_string(kClickSample) + ")\\,0.9\\,0):s=" +
                                std::to_string(kRate) + ":d=" + std::to_string(kSeconds),
                            "-c:a", "pcm_s16le", file}));
        w.form->show();
        w.form->activateWindow();
        w.Open(file);
        ASSERT_EQ(w.form->MediaPlayer1->Mode(), 1);
        QApplication::processEvents();
    }

    std::string file;
};

}  // namespace fixtures
