#include "app/SelectionTimeEditing.h"

#include <QKeySequence>
#include <QShortcut>

#include "controls/TimeFieldEditor.h"
#include "platform/Label.h"
#include "strip/WaveRender.h"

namespace {

constexpr MediaTime kNudge{10};
constexpr MediaTime kLongNudge{100};

const char* const kNoSongNotice =
    QT_TRANSLATE_NOOP("SelectionTimeEditing", "Open a song first: its times can then be typed or nudged.");

SelectionTimes SelectionOf(const TWaveRender& strip)
{
    return {strip.BeginTime(), strip.EndTime()};
}

}  // namespace

SelectionTimeEditing::SelectionTimeEditing(Parts parts)
    : QObject(parts.window), parts_(std::move(parts)), editor_(new TimeFieldEditor(parts_.window))
{
    connect(parts_.beginLabel, &TLabel::DoubleClick, this, [this] { Edit(SelectionField::Begin); });
    connect(parts_.endLabel, &TLabel::DoubleClick, this, [this] { Edit(SelectionField::End); });
    connect(parts_.lengthLabel, &TLabel::DoubleClick, this, [this] { Edit(SelectionField::Length); });
    connect(editor_, &TimeFieldEditor::Submitted, this, &SelectionTimeEditing::Submit);
    for (TLabel* label : {parts_.beginLabel, parts_.endLabel, parts_.lengthLabel})
        label->setToolTip(tr("Double-click to type a time"));

    const struct {
        QKeySequence key;
        MediaTime step;
    } nudges[] = {
        {QKeySequence(Qt::AltModifier | Qt::Key_Left), MediaTime{} - kNudge},
        {QKeySequence(Qt::AltModifier | Qt::Key_Right), kNudge},
        {QKeySequence(Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Left), MediaTime{} - kLongNudge},
        {QKeySequence(Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Right), kLongNudge},
    };
    for (const auto& nudge : nudges) {
        auto* shortcut = new QShortcut(nudge.key, parts_.window);
        shortcut->setContext(Qt::WindowShortcut);
        const MediaTime step = nudge.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { Nudge(step); });
    }
}

TWaveRender* SelectionTimeEditing::SongStrip()
{
    TWaveRender* strip = parts_.strip();
    if (!strip)
        return nullptr;
    if (parts_.songLength() <= MediaTime{}) {
        parts_.status->SetCaption(tr(kNoSongNotice));
        return nullptr;
    }
    return strip;
}

void SelectionTimeEditing::Edit(SelectionField field)
{
    const TWaveRender* strip = SongStrip();
    if (!strip)
        return;
    editing_ = field;
    const SelectionTimes selection = SelectionOf(*strip);
    const MediaTime shown = field == SelectionField::Begin ? selection.begin
                            : field == SelectionField::End ? selection.end
                                                           : selection.end - selection.begin;
    TLabel* label = field == SelectionField::Begin ? parts_.beginLabel
                    : field == SelectionField::End ? parts_.endLabel
                                                   : parts_.lengthLabel;
    editor_->Open(label, QString::fromStdString(ClockText(shown)));
}

void SelectionTimeEditing::Submit(const QString& text)
{
    TWaveRender* strip = SongStrip();
    if (!strip) {
        editor_->Close();
        return;
    }
    const SelectionTimes before = SelectionOf(*strip);
    const TypedTimeOutcome outcome = WithTypedTime(before, editing_, text.toStdString(), parts_.songLength());
    if (!outcome.times) {
        parts_.status->SetCaption(QString::fromStdString(outcome.refusal));
        editor_->selectAll();
        return;
    }
    editor_->Close();
    Apply(before, *outcome.times);
}

void SelectionTimeEditing::Nudge(MediaTime step)
{
    TWaveRender* strip = SongStrip();
    if (!strip)
        return;
    const SelectionTimes before = SelectionOf(*strip);
    const SelectionField marker =
        strip->LastMoved() == TWaveRender::Marker::Begin ? SelectionField::Begin : SelectionField::End;
    const SelectionTimes after = Nudged(before, marker, step, parts_.songLength());
    // The marker nudged holds its exact time even where it could not move further.
    if (marker == SelectionField::Begin)
        strip->SetBeginTime(after.begin);
    else
        strip->SetEndTime(after.end);
}

void SelectionTimeEditing::Apply(const SelectionTimes& before, const SelectionTimes& after)
{
    TWaveRender& strip = *parts_.strip();
    if (after.begin != before.begin || editing_ == SelectionField::Begin)
        strip.SetBeginTime(after.begin);
    if (after.end != before.end || editing_ != SelectionField::Begin)
        strip.SetEndTime(after.end);
}
