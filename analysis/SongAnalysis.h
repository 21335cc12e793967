#pragma once
// Everything the window learns of an open song besides playing it, from one decoding pass
// (analysis/SongPass.h): the strip's column levels, handed to the main thread in batches
// about ten times a second so that the strip fills in from the left, and the song's hook
// (analysis/HookFinder.h) with its suggestions for the ringtone lengths asked for.
//
// Two threads of its own: one decodes, the other finds the song's features from the mono
// samples while they are being decoded (analysis/SongFeatures.h), then its structure and
// suggestions: for the first length asked with the hook, for the others after it (a long
// song's suggestions decode spans of its file again, which nobody should wait for on the
// main thread). The threads put what they found under a mutex of ours and only wake the
// main thread through an event file descriptor; the main thread takes it under the same
// mutex. Nothing the threads make crosses into Qt's event queue (see platform/MainThread.h
// for why).
//
// Destroying the object, or Cancel, breaks the analysis off at once and waits for its
// threads, which end within a packet or a few hundred spectra, or once the suggestions
// for the length being found are (for a long song, its few spans decoded: about a
// second); nothing is delivered after.
#include <QObject>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analysis/ColumnLevels.h"
#include "analysis/HookFinder.h"
#include "analysis/SongPass.h"
#include "platform/MainLoopWakeUp.h"

class SongAnalysis : public QObject {
    Q_OBJECT
public:
    using Outcome = SongPass::Outcome;
    using Suggestions = std::vector<HookFinder::Suggestion>;

    // Starts the analysis of the file at once: the levels of columns of 1/columnsPerSecond
    // second (none with 0), and the hook with its suggestions for a ringtone of about
    // ringtoneSeconds. Main thread only.
    SongAnalysis(const std::string& path, int columnsPerSecond, double ringtoneSeconds, QObject* parent = nullptr);
    // The same, with the suggestions for each of the given lengths found on the analysis's
    // thread: the first with the hook, the others after it, so that choosing another of
    // them costs the main thread nothing (a long song's suggestions decode spans of its
    // file again).
    SongAnalysis(const std::string& path, int columnsPerSecond, std::vector<double> ringtoneLengths,
                 QObject* parent = nullptr);
    ~SongAnalysis() override;
    SongAnalysis(const SongAnalysis&) = delete;
    SongAnalysis& operator=(const SongAnalysis&) = delete;

    // Breaks the analysis off; nothing more is delivered.
    void Cancel();

    // True once the levels have ended (completed, failed or cancelled) and all of them were
    // delivered; how they ended (Complete until they have).
    bool LevelsFinished() const { return levelsFinished_; }
    Outcome LevelsOutcome() const { return levelsOutcome_; }
    // True once the hook analysis has ended; how it ended.
    bool HookFinished() const { return hookFinished_; }
    Outcome HookOutcome() const { return hookOutcome_; }
    // The song's finder once the hook analysis has completed; null before and otherwise.
    const HookFinder* Finder() const { return finder_.get(); }
    // The suggestions for a ringtone of about the given length, best first; found on the
    // analysis's thread for the lengths asked at the start, here for another (once each).
    // Empty until the hook analysis has completed.
    const Suggestions& SuggestionsFor(double ringtoneSeconds);
    // True when SuggestionsFor that length answers with what was already found.
    bool SuggestionsKnown(double ringtoneSeconds) const { return suggestions_.count(ringtoneSeconds) > 0; }
    // True while the analysis's thread is still finding the suggestions for that length,
    // one of those asked for at the start; SuggestionsArrived follows.
    bool SuggestionsComing(double ringtoneSeconds) const;
    const std::string& Path() const { return path_; }

    // What the threads and the main thread share (see the .cpp file).
    struct Shared;

signals:
    // The levels of the next columns, in order from column 0.
    void LevelsArrived(const std::vector<ColumnLevels::Level>& levels);
    // The levels have ended; after the last LevelsArrived.
    void LevelsEnded(SongAnalysis::Outcome outcome);
    // The hook analysis has ended; Finder() holds the result when it completed.
    void HookEnded(SongAnalysis::Outcome outcome);
    // The suggestions for more of the lengths asked for at the start are known; after
    // HookEnded.
    void SuggestionsArrived();

private:
    // Takes what the threads have put aside and passes it on. Main thread.
    void TakeResults();
    void Stop();

    std::string path_;
    std::shared_ptr<Shared> shared_;
    MainLoopWakeUp wakeUp_;
    std::thread decoding_;
    std::thread finding_;
    bool levelsFinished_ = false;
    Outcome levelsOutcome_ = Outcome::Complete;
    bool hookFinished_ = false;
    Outcome hookOutcome_ = Outcome::Complete;
    std::unique_ptr<const HookFinder> finder_;
    std::map<double, Suggestions> suggestions_;
    std::vector<double> lengthsAsked_;
    bool lengthsFinished_ = false;   // the finding thread suggests no more lengths
};
