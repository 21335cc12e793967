#include "analysis/SongAnalysis.h"

#include <QPointer>
#include <malloc.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>

#include "analysis/MonoResampler.h"
#include "analysis/SongFeatures.h"
#include "analysis/SongSpans.h"

namespace {

// How often the decoding thread hands its levels over.
constexpr auto kBatchInterval = std::chrono::milliseconds(100);
// The mono samples go to the finding thread in pieces of at least this many (about a
// third of a second at 48 kHz): enough for a few frames each, few enough wake-ups.
constexpr std::size_t kMonoPiece = 16384;
// The most mono samples waiting for the finding thread: about ten seconds at 48 kHz.
constexpr std::size_t kMostQueued = 480000;

}  // namespace

// What the threads and the main thread share: the cancel flag, and under the mutex what
// goes from the decoding thread to the finding thread (mono samples not yet taken, whether
// more will come) and what goes to the main thread (levels put aside, the outcomes, the
// finder and its suggestions).
struct SongAnalysis::Shared {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    std::mutex mutex;
    std::condition_variable samplesCame;

    // The song mixed to mono at its own rate, in pieces of one rate each; the finding
    // thread brings it to the analysis's rate, which spares the decoding thread that work.
    struct MonoPiece {
        int rate = 0;
        std::vector<float> samples;
    };
    std::vector<MonoPiece> mono;
    std::size_t monoQueued = 0;   // samples in mono
    std::condition_variable samplesTaken;
    bool monoEnded = false;
    bool finderGone = false;      // the finding thread takes no more
    std::optional<Outcome> passOutcome;

    std::vector<ColumnLevels::Level> levels;
    std::optional<Outcome> levelsOutcome;
    std::optional<Outcome> hookOutcome;
    std::unique_ptr<const HookFinder> finder;
    std::map<double, Suggestions> suggestions;   // by ringtone length
    bool lengthsEnded = false;   // every length asked for has been suggested (or never will be)
};

namespace {

using Outcome = SongAnalysis::Outcome;

// The decoding thread: one pass for the levels and the mono samples.
void Decode(const std::shared_ptr<SongAnalysis::Shared>& shared, const std::string& path, int columnsPerSecond,
            int wakeUp)
{
    std::vector<ColumnLevels::Level> found;
    auto lastHandOver = std::chrono::steady_clock::now();
    auto handLevels = [&] {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->levels.insert(shared->levels.end(), found.begin(), found.end());
        }
        found.clear();
        MainLoopWakeUp::Signal(wakeUp);
        lastHandOver = std::chrono::steady_clock::now();
    };
    SongAnalysis::Shared::MonoPiece mono;
    auto handMono = [&](bool ended) {
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            if (!shared->finderGone && !mono.samples.empty()) {
                shared->monoQueued += mono.samples.size();
                shared->mono.push_back(std::move(mono));
            }
            shared->monoEnded = shared->monoEnded || ended;
            shared->samplesCame.notify_one();
            // A finding thread that falls behind (a slow or busy machine) holds the decoding
            // back, so that no more than a few seconds of the song wait at its full rate.
            shared->samplesTaken.wait(lock, [&] {
                return shared->monoQueued <= kMostQueued || shared->finderGone || shared->cancel->load();
            });
        }
        mono = {};
    };

    SongPass pass(path, shared->cancel);
    if (columnsPerSecond > 0)
        pass.Levels(columnsPerSecond, [&](const ColumnLevels::Level* level, std::size_t count) {
            found.insert(found.end(), level, level + count);
            if (std::chrono::steady_clock::now() - lastHandOver >= kBatchInterval)
                handLevels();
        });
    pass.Mono(
        SongPass::kSourceRate,
        [&](const float* samples, std::size_t count, int rate) {
            if (rate != mono.rate && !mono.samples.empty())
                handMono(false);
            mono.rate = rate;
            mono.samples.insert(mono.samples.end(), samples, samples + count);
            if (mono.samples.size() >= kMonoPiece)
                handMono(false);
        },
        [&] { handMono(true); });
    Outcome outcome = Outcome::Failed;
    try {
        outcome = pass.Run();
    } catch (const std::exception&) {
        // Out of memory: the analysis fails; what was handed over already stays shown.
        found.clear();
    }
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->levels.insert(shared->levels.end(), found.begin(), found.end());
        // Levels found to the end are whole even where the song could not be mixed to mono.
        if (columnsPerSecond > 0)
            shared->levelsOutcome = outcome == Outcome::Failed && pass.LevelsFound() ? Outcome::Complete : outcome;
        shared->passOutcome = outcome;
    }
    shared->samplesCame.notify_one();
    MainLoopWakeUp::Signal(wakeUp);
}

// The finding thread: the song's features while it is decoded, then its hook.
void Find(const std::shared_ptr<SongAnalysis::Shared>& shared, const std::string& path,
          const std::vector<double>& ringtoneLengths, int wakeUp)
{
    const std::atomic<bool>* cancel = shared->cancel.get();
    Outcome outcome = Outcome::Failed;
    std::unique_ptr<const HookFinder> finder;
    std::map<double, SongAnalysis::Suggestions> suggestions;
    try {
        SongFeatures features(HookFinder::kSampleRate);
        MonoResampler resampler(HookFinder::kSampleRate);
        std::vector<SongAnalysis::Shared::MonoPiece> taken;
        std::vector<float> resampled;
        bool ended = false;
        std::optional<Outcome> passOutcome;
        while (!ended && !cancel->load()) {
            {
                std::unique_lock<std::mutex> lock(shared->mutex);
                shared->samplesCame.wait(lock, [&] {
                    return !shared->mono.empty() || shared->monoEnded || shared->passOutcome || cancel->load();
                });
                taken.swap(shared->mono);
                shared->monoQueued = 0;
                shared->samplesTaken.notify_one();
                ended = shared->monoEnded || shared->passOutcome.has_value();
                // Mono samples that ended before the pass are complete, however the pass ends.
                if (!shared->monoEnded)
                    passOutcome = shared->passOutcome;
            }
            for (const auto& piece : taken)
                resampler.AddMono(piece.samples.data(), int(piece.samples.size()), piece.rate, resampled);
            if (ended)
                resampler.Flush(resampled);
            features.Add(resampled.data(), resampled.size(), cancel);
            taken.clear();
            resampled.clear();
        }
        if (cancel->load()) {
            outcome = Outcome::Cancelled;
        } else if (passOutcome && *passOutcome != Outcome::Complete) {
            outcome = *passOutcome;
        } else if (!features.SampleCount() == 0) {
            features.Finish(cancel);
            finder = std::make_unique<const HookFinder>(std::move(features), cancel, SpansOfFile(path));
            if (!ringtoneLengths.empty())
                suggestions.emplace(ringtoneLengths.front(), finder->Suggestions(ringtoneLengths.front()));
            outcome = cancel->load() ? Outcome::Cancelled : Outcome::Complete;
        }
    } catch (const std::exception&) {
        // Out of memory, or FFTW missing: the window offers no suggestion.
        outcome = Outcome::Failed;
    }
    if (outcome != Outcome::Complete) {
        finder.reset();
        suggestions.clear();
    }
    // The samples passed through this thread's heap while the song was decoded: give the
    // room they left back to the system, so that a long song costs its features only.
    malloc_trim(0);
    // The main thread owns the finder from here on and keeps it until this thread has
    // been joined.
    const HookFinder* found = finder.get();
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->hookOutcome = outcome;
        shared->finder = std::move(finder);
        shared->suggestions = std::move(suggestions);
        shared->lengthsEnded = !found;
        // The decoding goes on for the levels without waiting for it.
        shared->finderGone = true;
        shared->mono.clear();
        shared->monoQueued = 0;
    }
    shared->samplesTaken.notify_one();
    MainLoopWakeUp::Signal(wakeUp);
    if (!found)
        return;
    // The other lengths come after the hook, each as soon as it is found: a long song's
    // suggestions decode spans of its file again, which the first suggestion does not wait
    // for, nor the main thread when another length is chosen.
    for (std::size_t i = 1; i < ringtoneLengths.size() && !cancel->load(); ++i) {
        const double length = ringtoneLengths[i];
        if (length == ringtoneLengths.front())
            continue;
        SongAnalysis::Suggestions more;
        try {
            more = found->Suggestions(length);
        } catch (const std::exception&) {
            // Out of memory: this length is found on the main thread if it is asked for.
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->suggestions.emplace(length, std::move(more));
        }
        MainLoopWakeUp::Signal(wakeUp);
    }
    malloc_trim(0);
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->lengthsEnded = true;
    }
    MainLoopWakeUp::Signal(wakeUp);
}

}  // namespace

SongAnalysis::SongAnalysis(const std::string& path, int columnsPerSecond, double ringtoneSeconds, QObject* parent)
    : SongAnalysis(path, columnsPerSecond, std::vector<double>{ringtoneSeconds}, parent)
{
}

SongAnalysis::SongAnalysis(const std::string& path, int columnsPerSecond, std::vector<double> ringtoneLengths,
                           QObject* parent)
    : QObject(parent), path_(path), shared_(std::make_shared<Shared>()), wakeUp_([this] { TakeResults(); })
{
    if (columnsPerSecond <= 0)
        levelsFinished_ = true;
    if (!wakeUp_.valid()) {
        levelsFinished_ = hookFinished_ = lengthsFinished_ = true;
        levelsOutcome_ = hookOutcome_ = Outcome::Failed;
        return;
    }
    decoding_ = std::thread(Decode, shared_, path, columnsPerSecond, wakeUp_.handle());
    lengthsAsked_ = ringtoneLengths;
    finding_ = std::thread(Find, shared_, path, std::move(ringtoneLengths), wakeUp_.handle());
}

SongAnalysis::~SongAnalysis()
{
    Stop();
}

void SongAnalysis::Cancel()
{
    Stop();
    if (!levelsFinished_) {
        levelsFinished_ = true;
        levelsOutcome_ = Outcome::Cancelled;
    }
    if (!hookFinished_) {
        hookFinished_ = true;
        hookOutcome_ = Outcome::Cancelled;
    }
    lengthsFinished_ = true;
}

void SongAnalysis::Stop()
{
    {
        // Under the lock, so that a thread between its check and its wait still sees it.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->cancel->store(true);
    }
    shared_->samplesCame.notify_all();
    shared_->samplesTaken.notify_all();
    if (decoding_.joinable())
        decoding_.join();
    if (finding_.joinable())
        finding_.join();
    wakeUp_.Stop();
}

bool SongAnalysis::SuggestionsComing(double ringtoneSeconds) const
{
    return finder_ && !lengthsFinished_ && !SuggestionsKnown(ringtoneSeconds) &&
           std::find(lengthsAsked_.begin(), lengthsAsked_.end(), ringtoneSeconds) != lengthsAsked_.end();
}

const SongAnalysis::Suggestions& SongAnalysis::SuggestionsFor(double ringtoneSeconds)
{
    static const Suggestions kNone;
    if (!finder_)
        return kNone;
    auto known = suggestions_.find(ringtoneSeconds);
    if (known == suggestions_.end())
        known = suggestions_.emplace(ringtoneSeconds, finder_->Suggestions(ringtoneSeconds)).first;
    return known->second;
}

void SongAnalysis::TakeResults()
{
    std::vector<ColumnLevels::Level> levels;
    std::optional<Outcome> levelsOutcome, hookOutcome;
    std::unique_ptr<const HookFinder> finder;
    std::map<double, Suggestions> suggestions;
    bool lengthsEnded = false;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        levels.swap(shared_->levels);
        levelsOutcome = shared_->levelsOutcome;
        hookOutcome = shared_->hookOutcome;
        if (hookOutcome && !hookFinished_)
            finder = std::move(shared_->finder);
        // Only what the finding thread found after the hook's outcome was taken.
        if (hookOutcome) {
            suggestions.swap(shared_->suggestions);
            lengthsEnded = shared_->lengthsEnded;
        }
    }
    const bool levelsEnd = levelsOutcome && !levelsFinished_;
    const bool hookEnd = hookOutcome && !hookFinished_;
    if (levelsEnd) {
        levelsFinished_ = true;
        levelsOutcome_ = *levelsOutcome;
    }
    if (hookEnd) {
        hookFinished_ = true;
        hookOutcome_ = *hookOutcome;
        finder_ = std::move(finder);
        suggestions_.clear();
    }
    // Lengths already found here on asking keep what they have: the same suggestions.
    bool moreSuggestions = false;
    if (finder_ && hookFinished_ && !lengthsFinished_) {
        for (auto& [length, found] : suggestions)
            moreSuggestions = suggestions_.emplace(length, std::move(found)).second || moreSuggestions;
    }
    if (hookFinished_ && lengthsEnded && !lengthsFinished_) {
        lengthsFinished_ = true;
        if (finding_.joinable())
            finding_.join();
    }
    if (levelsFinished_ && hookFinished_ && lengthsFinished_) {
        wakeUp_.Stop();
        if (decoding_.joinable())
            decoding_.join();
    }
    // A receiver may end this analysis (by opening another file): nothing is touched after.
    QPointer<SongAnalysis> alive(this);
    if (!levels.empty())
        emit LevelsArrived(levels);
    if (alive && levelsEnd)
        emit LevelsEnded(levelsOutcome_);
    if (alive && hookEnd)
        emit HookEnded(hookOutcome_);
    if (alive && moreSuggestions && !hookEnd)
        emit SuggestionsArrived();
}
