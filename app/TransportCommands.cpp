// The main window's transport and selection commands: play, pause, play the selection,
// the markers, the strip click, the cursor timer and the position labels. Each command
// acts only in its own player modes and otherwise does nothing at all. At the default
// scale the markers are placed on columns and nothing clamps a marker or the cursor; at
// any other zoom Mark start, Mark end and the extend buttons place exact times, as a click
// there places the cursor on the exact time under the pointer. Play, Pause and Play the selection, in any mode, first end a loop
// of the selection (app/LoopCommand.cpp), which plays on a player of its own.
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "app/mainunit.h"
#include "audio/MediaPlayer.h"
#include "base/MediaTime.h"
#include "strip/TimeText.h"
#include "strip/WaveRender.h"
#include "strip/ZoomedStrip.h"

namespace {

constexpr int32_t kModeStopped = TMediaPlayer::ModeStopped;
constexpr int32_t kModePlaying = TMediaPlayer::ModePlaying;
constexpr int32_t kModeSeeking = TMediaPlayer::ModeSeeking;
constexpr int32_t kModePaused = TMediaPlayer::ModePaused;
constexpr int32_t kModeOpen = TMediaPlayer::ModeOpen;

constexpr int32_t kColumnsPerSecond = TWaveRender::ColumnsPerSecond;
constexpr int64_t kMillisecondsPerSecond = 1000;
// Columns left of the cursor when the view catches up with it: two seconds, so that the
// cursor's triangle shows whole.
constexpr int32_t kFollowMargin = 2 * kColumnsPerSecond;

using PlayerModes = std::initializer_list<int32_t>;
// The modes in which each command acts.
constexpr PlayerModes kPlayModes = {kModeStopped, kModeSeeking, kModePaused, kModeOpen};
constexpr PlayerModes kSelectionModes = {kModeStopped, kModePlaying, kModeSeeking, kModePaused, kModeOpen};

// Whether a command acts now: the strip exists (the window is not closing) and the
// player's mode, read once, is one of the command's modes.
bool Acts(const TMainForm& form, PlayerModes modes)
{
    return form.FRender && std::find(modes.begin(), modes.end(), form.MediaPlayer1->Mode()) != modes.end();
}

// The player counts milliseconds in 32 bits; a position far outside any file is held
// at the ends of that range rather than wrapping around.
int32_t ToPlayerTime(int64_t milliseconds)
{
    return int32_t(std::clamp<int64_t>(milliseconds, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

int32_t SecondsToPlayerTime(int32_t seconds)
{
    return ToPlayerTime(seconds * kMillisecondsPerSecond);
}

// A column one step from another, held at the ends of the int range instead of wrapping.
int32_t ColumnPlus(int32_t column, int64_t step)
{
    return int32_t(std::clamp<int64_t>(int64_t(column) + step, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Scrolls the strip's scroll area so that a column that lies outside the columns it shows
// comes into view near its left edge, leaving the rest of the view for what follows. The
// scroll bar's value is the first column shown; it keeps the value within its range.
void KeepColumnInView(QScrollArea& box, int32_t column)
{
    QScrollBar& bar = *box.horizontalScrollBar();
    const int32_t first = bar.value();
    if (column >= first && int64_t(column) < int64_t(first) + box.viewport()->width())
        return;
    bar.setValue(ColumnPlus(column, -kFollowMargin));
}

// Sets the play cursor by the given means; playback in progress stops and goes on from it:
// from its column's start, or from its exact time where it holds one.
template <typename Place>
void PlaceCursorBy(TMainForm& form, Place place)
{
    const bool wasPlaying = form.MediaPlayer1->Mode() == kModePlaying;
    if (wasPlaying)
        form.MediaPlayer1->Stop();
    place();
    if (wasPlaying) {
        const std::optional<MediaTime> exact = form.FRender->CursorExact();
        form.MediaPlayer1->SetPosition(ToPlayerTime(
            exact ? exact->milliseconds
                  : int64_t(form.FRender->CursorPos()) * kMillisecondsPerSecond / kColumnsPerSecond));
        form.MediaPlayer1->Play();
    }
}

// At a zoom other than the default, the markers are placed at exact times: where the
// strip shows the cursor (its exact time, else its column's start), and a selection made
// at the cursor is a column's time long, as it is at the default scale.
constexpr MediaTime kColumnTime{kMillisecondsPerSecond / kColumnsPerSecond};

void MarkStartAtTime(TWaveRender& strip)
{
    const MediaTime cursor = ZoomedStrip::CursorDrawTime(strip);
    if (ZoomedStrip::EndDrawTime(strip) < cursor) {
        strip.SetBeginTime(cursor);
        strip.SetEndTime(cursor + kColumnTime);
    } else {
        strip.SetBeginTime(cursor);
    }
}

void MarkEndAtTime(TWaveRender& strip)
{
    const MediaTime cursor = ZoomedStrip::CursorDrawTime(strip);
    if (ZoomedStrip::BeginDrawTime(strip) > cursor) {
        strip.SetBeginTime(cursor);
        strip.SetEndTime(cursor + kColumnTime);
    } else {
        strip.SetEndTime(cursor);
    }
}

// The label's text (with %1 for the time) and a time, as the label shows them.
QString TimeLabel(const QString& text, int64_t seconds)
{
    return text.arg(QString::fromStdString(FormatTimeText(seconds)));
}

// A marker's time as its label shows it: HH:MM:SS, with milliseconds when it holds an
// exact time that is not a whole second.
QString TimeLabel(const QString& text, MediaTime time)
{
    return text.arg(QString::fromStdString(ClockText(time)));
}

}  // namespace

void TMainForm::btnPlayClick(QObject*)
{
    StopLoop();
    if (!Acts(*this, kPlayModes))
        return;
    MediaPlayer1->SetTimeFormat(TMPTimeFormats::Milliseconds);
    // From the cursor's whole second, or from its exact time where it holds one.
    MediaPlayer1->SetStartPos(ToPlayerTime(FRender->CursorTime().milliseconds));
    MediaPlayer1->Play();
}

void TMainForm::MouseEffectImage1Click(QObject*)
{
    StopLoop();
    // Pause stops: a later Play starts again from the cursor's whole second.
    if (MediaPlayer1->Mode() != kModePlaying)
        return;
    MediaPlayer1->Stop();
}

void TMainForm::btnPlaySelectedClick(QObject*)
{
    StopLoop();
    if (!Acts(*this, kSelectionModes))
        return;
    // Opening the file again also stops any playback; an open broken off (the window
    // closing meanwhile) plays nothing.
    if (!MediaPlayer1->Open())
        return;
    MediaPlayer1->SetTimeFormat(TMPTimeFormats::Milliseconds);
    if (FRender->BeginExact() || FRender->EndExact()) {
        // A selection placed to the millisecond is heard exactly as it is cut.
        MediaPlayer1->SetStartPos(ToPlayerTime(FRender->BeginTime().milliseconds));
        MediaPlayer1->SetEndPos(ToPlayerTime(FRender->EndTime().milliseconds));
    } else {
        MediaPlayer1->SetStartPos(SecondsToPlayerTime(FRender->BeginSecond()));
        // Up to the end of the end marker's whole second.
        MediaPlayer1->SetEndPos(
            ToPlayerTime(int64_t(FRender->EndSecond()) * kMillisecondsPerSecond + kMillisecondsPerSecond));
    }
    MediaPlayer1->Play();
}

void TMainForm::btnMarkStartClick(QObject*)
{
    if (!Acts(*this, kSelectionModes))
        return;
    if (!imgWave->IsDefaultScale()) {
        MarkStartAtTime(*FRender);
        return;
    }
    const int32_t cursor = FRender->CursorPos();
    if (FRender->SelRight() < cursor) {
        FRender->SetBeginPos(cursor);
        FRender->SetEndPos(ColumnPlus(cursor, 1));
    } else {
        FRender->SetBeginPos(cursor);
    }
}

void TMainForm::btnMarkEndClick(QObject*)
{
    if (!Acts(*this, kSelectionModes))
        return;
    if (!imgWave->IsDefaultScale()) {
        MarkEndAtTime(*FRender);
        return;
    }
    const int32_t cursor = FRender->CursorPos();
    if (FRender->SelLeft() > cursor) {
        FRender->SetBeginPos(cursor);
        FRender->SetEndPos(ColumnPlus(cursor, 1));
    } else {
        FRender->SetEndPos(cursor);
    }
}

void TMainForm::btnMoveLeftClick(QObject*)
{
    if (!Acts(*this, kSelectionModes))
        return;
    if (!imgWave->IsDefaultScale()) {
        // A second earlier from where the begin stands, not before the song's start.
        const MediaTime earlier = ZoomedStrip::BeginDrawTime(*FRender) - MediaTime::FromSeconds(1);
        FRender->SetBeginTime(std::max(earlier, MediaTime{}));
        return;
    }
    FRender->SetBeginPos(ColumnPlus(FRender->SelLeft(), -kColumnsPerSecond));
}

void TMainForm::btnMoveRightClick(QObject*)
{
    if (!Acts(*this, kSelectionModes))
        return;
    if (!imgWave->IsDefaultScale()) {
        FRender->SetEndTime(ZoomedStrip::EndDrawTime(*FRender) + MediaTime::FromSeconds(1));
        return;
    }
    FRender->SetEndPos(ColumnPlus(FRender->SelRight(), kColumnsPerSecond));
}

void TMainForm::imgWaveMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    if (!FRender)
        return;
    // At a zoom other than the default the pointer stands on an exact time.
    if (!imgWave->IsDefaultScale()) {
        const MediaTime time = imgWave->TimeAt(X);
        PlaceCursorBy(*this, [&] { FRender->SetCursorTime(time); });
        return;
    }
    PlaceCursor(ColumnPlus(X, 1));
}

void TMainForm::MoveCursorTo(int32_t column)
{
    if (!Acts(*this, kSelectionModes))
        return;
    // Keys move the cursor over the file's own columns only.
    PlaceCursor(std::clamp(column, 0, std::max(FRender->WaveWidth() - 1, 0)));
    KeepColumnInView(*ScrollBoxWave, FRender->CursorPos());
}

void TMainForm::MoveCursorBy(int32_t columns)
{
    if (FRender)
        MoveCursorTo(ColumnPlus(FRender->CursorPos(), columns));
}

void TMainForm::PlaceCursor(int32_t column)
{
    PlaceCursorBy(*this, [&] { FRender->SetCursorPos(column); });
}

void TMainForm::Timer2Timer(QObject*)
{
    if (!FRender || MediaPlayer1->Mode() != kModePlaying)
        return;
    // A zoomed view's cursor follows playback frame by frame (app/PlaybackCursor).
    if (!imgWave->IsDefaultScale())
        return;
    // The cursor jumps to the column of the last whole second played, and the view
    // follows it when it has left the columns shown.
    imgWave->MoveCursorByPlayback([this] {
        FRender->SetCursorPos((MediaPlayer1->Position() / int32_t(kMillisecondsPerSecond)) * kColumnsPerSecond);
    });
    KeepColumnInView(*ScrollBoxWave, FRender->CursorPos());
}

void TMainForm::ApplicationEvents1Idle(QObject*, bool& Done)
{
    Done = true;
    if (!FRender)
        return;
    // A marker on its column stands for its whole second; one placed to the millisecond
    // shows its exact time. Each label is only changed when its text changes.
    const MediaTime begin = FRender->BeginTime();
    const MediaTime end = FRender->EndTime();
    //: %1 is the begin marker's time, 00:01:23 or 00:01:23.456
    lblBeginPos->SetCaption(TimeLabel(tr("Begin Pos: %1"), begin));
    //: %1 is the end marker's time, 00:01:23 or 00:01:23.456
    lblEndPos->SetCaption(TimeLabel(tr("End Pos: %1"), end));
    //: %1 is the selection's length, 00:00:30 or 00:00:30.250
    lblSelectedLength->SetCaption(TimeLabel(tr("Length: %1"), end - begin));
    //: %1 is the play cursor's time, 00:01:23
    lblCurrentPos->SetCaption(
        TimeLabel(tr("Current Pos: %1"), MediaPlayer1->Position() / int32_t(kMillisecondsPerSecond)));
    ObserveSelection();
}

MediaTime TMainForm::SongLength() const
{
    if (MediaPlayer1->Mode() == TMediaPlayer::ModeNotReady)
        return {};
    return MediaTime{MediaPlayer1->Length()};
}
