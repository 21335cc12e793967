// Suggesting a ringtone: once a file is open, its hook is found on a thread of its own
// (analysis/SongAnalysis.h, started in AudioWaveCommand.cpp). "Suggest a ringtone" (key S, the strip's context menu, or the
// sparkle button of the transport panel) puts the begin and end markers on the best part
// for a ringtone of about the chosen length (20, 30 or 40 s, kept in the user's settings;
// whole bars where the song keeps a steady beat) and scrolls it into view; each further press offers the next candidate. Pressed while the
// analysis still runs, the suggestion is applied as soon as it arrives.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <iterator>

#include "ringtone/CutPointFinder.h"
#include "ringtone/SuggestedCut.h"
#include "app/UserSettings.h"
#include "app/mainunit.h"
#include "analysis/SongAnalysis.h"
#include "platform/ErrorHandler.h"
#include "base/MediaTime.h"
#include "strip/WaveRender.h"

namespace {

const char* const kRingtoneSecondsKey = "Suggest/RingtoneSeconds";

// Scrolls the strip so that the columns [begin, end] are in view, the selection in the
// middle of the view when it fits and its begin at the left edge when it does not.
void ShowColumns(QScrollArea& box, int32_t begin, int32_t end)
{
    QScrollBar& bar = *box.horizontalScrollBar();
    const int32_t shown = box.viewport()->width();
    if (begin >= bar.value() && end < bar.value() + shown)
        return;
    const int32_t room = shown - (end - begin);
    bar.setValue(room > 0 ? begin - room / 2 : begin);
}

}  // namespace

void TMainForm::CreateSuggestCommand()
{
    actSuggest = new QAction(tr("Suggest a ringtone"), this);
    actSuggest->setObjectName("actSuggest");
    connect(actSuggest, &QAction::triggered, this, &TMainForm::SuggestClick);
    imgWave->addAction(actSuggest);
    auto* key = new QShortcut(QKeySequence(Qt::Key_S), this);
    key->setObjectName("keySuggest");
    connect(key, &QShortcut::activated, this, &TMainForm::SuggestClick);
    // The picture button runs under the default error handler, as the other transport
    // buttons do.
    connect(btnSuggest, &TImage::Click, this, [this] { RunHandler([&] { SuggestClick(); }); });

    auto* lengths = new QMenu(tr("Ringtone length"), this);
    lengths->setObjectName("menuRingtoneLength");
    auto* group = new QActionGroup(lengths);
    const int stored = UserSettings().value(kRingtoneSecondsKey, kDefaultSuggestedLength).toInt();
    const bool known = std::find(std::begin(kSuggestedLengths), std::end(kSuggestedLengths), stored) !=
                       std::end(kSuggestedLengths);
    ringtoneSeconds_ = known ? stored : kDefaultSuggestedLength;
    for (int seconds : kSuggestedLengths) {
        QAction* length = lengths->addAction(
            //: A ringtone's length in seconds
            tr("%1 s").arg(seconds));
        length->setCheckable(true);
        length->setData(seconds);
        length->setChecked(seconds == ringtoneSeconds_);
        group->addAction(length);
        connect(length, &QAction::triggered, this, [this, seconds] {
            UserSettings().setValue(kRingtoneSecondsKey, seconds);
            ringtoneSeconds_ = seconds;
            nextSuggestion_ = 0;
        });
    }
    imgWave->addAction(lengths->menuAction());
}

void TMainForm::ResetSuggestions()
{
    nextSuggestion_ = 0;
    suggestionWanted_ = false;
}

void TMainForm::SuggestClick()
{
    if (!FRender || !songAnalysis_) {
        sb_status->SetCaption(tr("Open a song first: the ringtone is suggested from it."));
        return;
    }
    // Another length than the one asked with the hook is still being found on the
    // analysis's thread (a long song decodes spans of its file for it): it is answered as
    // a press during the analysis is, once it arrives.
    if (!songAnalysis_->HookFinished() || songAnalysis_->SuggestionsComing(ringtoneSeconds_)) {
        suggestionWanted_ = true;
        sb_status->SetCaption(tr("Finding the ringtone ..."));
        return;
    }
    suggestionWanted_ = false;
    const SongAnalysis::Suggestions& suggestions = songAnalysis_->SuggestionsFor(ringtoneSeconds_);
    if (suggestions.empty()) {
        sb_status->SetCaption(tr("No ringtone can be suggested for this file."));
        return;
    }
    const HookFinder::Suggestion& suggestion = suggestions[nextSuggestion_ % suggestions.size()];
    nextSuggestion_ = (nextSuggestion_ + 1) % suggestions.size();
    // The suggestion is placed to the millisecond and settled on the song's own wave
    // (ringtone/SuggestedCut.h).
    const auto [begin, end] = PlaceSuggestion(suggestion, SongLength(), cutPoints_.get());
    FRender->SetBeginTime(begin);
    FRender->SetEndTime(end);
    ShowColumns(*ScrollBoxWave, FRender->BeginPos(), FRender->EndPos());
    // A zoomed view that followed the end last shows the begin, where the ringtone starts.
    if (!imgWave->IsDefaultScale())
        imgWave->KeepTimeInView(begin);
    //: %1 and %2 are the begin and end times, %3 why the part was chosen ("the chorus, heard 3 times, 16 bars at 128 BPM")
    sb_status->SetCaption(tr("Suggested %1 - %2: %3")
                              .arg(QString::fromStdString(ClockText(FRender->BeginTime())),
                                   QString::fromStdString(ClockText(FRender->EndTime())), SuggestionReasonText(suggestion)));
}

QString TMainForm::PlaceNotificationSuggestion()
{
    if (!FRender || !songAnalysis_)
        return tr("Open a song first: the ringtone is suggested from it.");
    if (!songAnalysis_->HookFinished())
        return tr("The song is still being analysed: try again in a moment.");
    const HookFinder* finder = songAnalysis_->Finder();
    const std::optional<HookFinder::Notification> notification =
        finder ? finder->SuggestNotification() : std::nullopt;
    if (!notification)
        return tr("No notification can be suggested for this file.");
    const PlacedNotification placed = PlaceNotification(*notification, SongLength(), cutPoints_.get());
    FRender->SetBeginTime(placed.cut.begin);
    FRender->SetEndTime(placed.cut.end);
    ShowColumns(*ScrollBoxWave, FRender->BeginPos(), FRender->EndPos());
    if (!imgWave->IsDefaultScale())
        imgWave->KeepTimeInView(placed.cut.begin);
    notificationFadeOut_ = PlacedFadeOut{FRender->BeginTime(), FRender->EndTime(), placed.fadeOut};
    sb_status->SetCaption(tr("Suggested %1 - %2: %3")
                              .arg(QString::fromStdString(ClockText(FRender->BeginTime())),
                                   QString::fromStdString(ClockText(FRender->EndTime())),
                                   NotificationReasonText(*notification)));
    return {};
}
