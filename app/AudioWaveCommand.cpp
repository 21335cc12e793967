// The strip's wave from the audio: once a file is open and its strip sized, it is
// analysed (analysis/SongAnalysis.h): its column levels fill the strip in from the left as
// they are found, and its hook is found in the same pass for suggestions
// (SuggestCommand.cpp). Until the levels arrive, and wherever they cannot be found, the
// strip shows its pseudo-random wave. The strip's context menu turns the audio's wave on
// and off; the choice is kept in the user's settings.
#include <QAction>

#include "app/UserSettings.h"
#include "analysis/SongAnalysis.h"
#include "app/mainunit.h"
#include "platform/FilePathBytes.h"
#include "ringtone/SuggestedCut.h"
#include "strip/LevelWave.h"
#include "strip/WaveRender.h"

namespace {

const char* const kShowAudioWaveKey = "Strip/ShowAudioWave";

}  // namespace

void TMainForm::CreateAudioWaveMenu()
{
    levelWave_ = std::make_unique<LevelWave>(*FRender);
    actShowAudioWave = new QAction(tr("Show the audio's wave"), this);
    actShowAudioWave->setObjectName("actShowAudioWave");
    actShowAudioWave->setCheckable(true);
    actShowAudioWave->setChecked(UserSettings().value(kShowAudioWaveKey, true).toBool());
    levelWave_->SetShown(actShowAudioWave->isChecked());
    connect(actShowAudioWave, &QAction::toggled, this, &TMainForm::ShowAudioWaveToggled);
    imgWave->addAction(actShowAudioWave);
    imgWave->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TMainForm::ShowAudioWaveToggled(bool checked)
{
    UserSettings().setValue(kShowAudioWaveKey, checked);
    if (levelWave_)
        levelWave_->SetShown(checked);
}

void TMainForm::StartSongAnalysis(const QString& path)
{
    StopSongAnalysis();
    if (levelWave_)
        levelWave_->Restart();
    // Every length the strip offers is suggested on the analysis's thread, the chosen one
    // first: a long song's suggestions decode spans of its file, which the window must not
    // wait for when another length is chosen.
    std::vector<double> lengths{double(ringtoneSeconds_)};
    for (int seconds : kSuggestedLengths)
        lengths.push_back(seconds);
    songAnalysis_ = std::make_unique<SongAnalysis>(PathToStdString(path),
                                                   levelWave_ ? TWaveRender::ColumnsPerSecond : 0,
                                                   std::move(lengths));
    connect(songAnalysis_.get(), &SongAnalysis::LevelsArrived, this,
            [this](const std::vector<ColumnLevels::Level>& levels) { levelWave_->Append(levels); });
    const auto answerWaitingPress = [this] {
        if (suggestionWanted_)
            SuggestClick();
    };
    connect(songAnalysis_.get(), &SongAnalysis::HookEnded, this, answerWaitingPress);
    connect(songAnalysis_.get(), &SongAnalysis::SuggestionsArrived, this, answerWaitingPress);
}

void TMainForm::StopSongAnalysis()
{
    songAnalysis_.reset();
    ResetSuggestions();
}
