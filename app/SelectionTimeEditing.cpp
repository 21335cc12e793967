/*
 * Lets the user type the selection's begin, end or length into an editor opened over its label,
 * and nudge the last moved marker with shortcuts. Double-click, Return or F2 on a label opens the
 * editor with the current time. Submit and TakeOnLeaving check the text with WithTypedTime, and
 * Apply writes the result to the strip. Refusals and the no-song notice go to the status label
 * through Tell. ClearTold takes them back once a change succeeds, or, through SelectionSeen, once
 * the selection differs from when they were told.
 */
#include "app/SelectionTimeEditing.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>

#include "controls/TimeFieldEditor.h"
#include "platform/Label.h"
#include "strip/WaveRender.h"

namespace {

// Steps of 10 and 100 ms for the nudge shortcuts.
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
    connect(editor_, &TimeFieldEditor::Left, this, &SelectionTimeEditing::TakeOnLeaving);
    // Tab reaches the three fields; Return or F2 opens the editor of the one focused.
    for (TLabel* label : {parts_.beginLabel, parts_.endLabel, parts_.lengthLabel}) {
        label->setToolTip(tr("Double-click, or press Return or F2, to type a time"));
        // Tab only, so that a click on a label does not take the focus from elsewhere.
        label->setFocusPolicy(Qt::TabFocus);
        label->installEventFilter(this);
    }
    parts_.beginLabel->setAccessibleName(tr("Begin time"));
    parts_.endLabel->setAccessibleName(tr("End time"));
    parts_.lengthLabel->setAccessibleName(tr("Length"));

    const struct {
        QKeySequence key;
        MediaTime step;
    } nudges[] = {
        {QKeySequence(Qt::AltModifier | Qt::Key_Left), MediaTime{} - kNudge},
        {QKeySequence(Qt::AltModifier | Qt::Key_Right), kNudge},
        {QKeySequence(Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Left), MediaTime{} - kLongNudge},
        {QKeySequence(Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Right), kLongNudge},
        // The same where the window manager takes Shift+Alt+arrows (openbox sends the
        // window to another desktop with them); no common one takes Ctrl+Shift+arrows.
        {QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Left), MediaTime{} - kLongNudge},
        {QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Right), kLongNudge},
    };
    for (const auto& nudge : nudges) {
        auto* shortcut = new QShortcut(nudge.key, parts_.window);
        shortcut->setContext(Qt::WindowShortcut);
        const MediaTime step = nudge.step;
        // The step is copied into the lambda because nudge is gone once the loop ends.
        connect(shortcut, &QShortcut::activated, this, [this, step] { Nudge(step); });
    }
}

bool SelectionTimeEditing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // A focused field is underlined, so that it is seen where Tab has gone.
        if (auto* label = qobject_cast<QWidget*>(watched)) {
            QFont font = label->font();
            font.setUnderline(event->type() == QEvent::FocusIn);
            label->setFont(font);
        }
        // Focus events are passed on, so that the label still gets them.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_F2)
        return false;
    if (watched == parts_.beginLabel)
        Edit(SelectionField::Begin);
    else if (watched == parts_.endLabel)
        Edit(SelectionField::End);
    else if (watched == parts_.lengthLabel)
        Edit(SelectionField::Length);
    else
        return false;
    // The key is consumed, so that it goes no further.
    return true;
}

TWaveRender* SelectionTimeEditing::SongStrip()
{
    TWaveRender* strip = parts_.strip();
    if (!strip)
        return nullptr;
    // A zero or negative length means that no song is open, and the user is told; a missing strip
    // stays silent.
    if (parts_.songLength() <= MediaTime{}) {
        Tell(tr(kNoSongNotice));
        return nullptr;
    }
    return strip;
}

void SelectionTimeEditing::Edit(SelectionField field)
{
    const TWaveRender* strip = SongStrip();
    if (!strip)
        return;
    ClearTold();
    // Remembered for Submit, TakeOnLeaving and Apply, which all act on the field opened last.
    editing_ = field;
    const SelectionTimes selection = SelectionOf(*strip);
    // The length field shows end minus begin: a selection from 5 s to 12 s shows 7 s.
    const MediaTime shown = field == SelectionField::Begin ? selection.begin
                            : field == SelectionField::End ? selection.end
                                                           : selection.end - selection.begin;
    TLabel* label = field == SelectionField::Begin ? parts_.beginLabel
                    : field == SelectionField::End ? parts_.endLabel
                                                   : parts_.lengthLabel;
    // Kept so that TakeOnLeaving can tell whether anything was typed.
    opened_ = QString::fromStdString(ClockText(shown));
    editor_->Open(label, opened_);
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
        Tell(QString::fromStdString(outcome.refusal));
        // A refused text keeps the editor open with its text selected, ready to be typed over.
        editor_->selectAll();
        return;
    }
    editor_->Close();
    ClearTold();
    Apply(before, *outcome.times);
}

void SelectionTimeEditing::TakeOnLeaving(const QString& text)
{
    TWaveRender* strip = parts_.strip();
    // Unlike Submit, this gives no no-song notice. Leaving with the text as it was opened changes
    // nothing, so merely visiting a field does not rewrite its marker.
    if (!strip || parts_.songLength() <= MediaTime{} || text == opened_)
        return;
    const SelectionTimes before = SelectionOf(*strip);
    const TypedTimeOutcome outcome = WithTypedTime(before, editing_, text.toStdString(), parts_.songLength());
    if (!outcome.times) {
        Tell(QString::fromStdString(outcome.refusal));
        return;
    }
    ClearTold();
    Apply(before, *outcome.times);
}

void SelectionTimeEditing::Tell(const QString& text)
{
    told_ = text;
    if (const TWaveRender* strip = parts_.strip())
        selectionWhenTold_ = strip->Selection();
    parts_.status->SetCaption(text);
}

void SelectionTimeEditing::SelectionSeen()
{
    const TWaveRender* strip = parts_.strip();
    if (!told_.isEmpty() && strip && strip->Selection() != selectionWhenTold_)
        ClearTold();
}

void SelectionTimeEditing::ClearTold()
{
    // The status is blanked only while it still shows this notice, so that a later caption from
    // elsewhere is kept.
    if (!told_.isEmpty() && parts_.status->Caption() == told_)
        parts_.status->SetCaption(QString());
    told_.clear();
}

void SelectionTimeEditing::Nudge(MediaTime step)
{
    TWaveRender* strip = SongStrip();
    if (!strip)
        return;
    ClearTold();
    const SelectionTimes before = SelectionOf(*strip);
    // Any marker but Begin counts as the end.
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
    // Callers have checked that the strip exists.
    TWaveRender& strip = *parts_.strip();
    // The edited field is set even when its value is unchanged, so that a typed time is written to
    // its marker. Editing the length always sets the end, and touches begin only if WithTypedTime
    // moved it.
    if (after.begin != before.begin || editing_ == SelectionField::Begin)
        strip.SetBeginTime(after.begin);
    if (after.end != before.end || editing_ != SelectionField::Begin)
        strip.SetEndTime(after.end);
}
