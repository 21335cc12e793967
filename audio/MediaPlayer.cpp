#include "audio/MediaPlayer.h"

#include "audio/AudioBuffer.h"
#include "audio/AudioDecoder.h"
#include "audio/AudioOutput.h"
#include "audio/LoopedDecoding.h"
#include "platform/FilePathBytes.h"
#include "platform/MainLoopWakeUp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// How much decoded audio may wait ahead of the output.
constexpr int kQueueMs = 500;
// How often a running playback is looked at, to take the null output's audio and to
// notice the end of playback. Readers of Mode and Position see the exact state at any time.
constexpr int kPollIntervalMs = 100;

// How long an output that has been handed all of its audio stays open, so that the sound
// server plays out what it holds (well beyond the output's own buffering).
constexpr int kLingerMs = 1000;

// What a looped playback tells its output it will deliver: a day of audio, the output's
// hint that no end is near.
constexpr int64_t kLoopedExpectedSeconds = 24 * 60 * 60;

const char* const kNotOpenText = QT_TRANSLATE_NOOP("TMediaPlayer", "No MCI device open");
const char* const kOutOfRangeText =
    QT_TRANSLATE_NOOP("TMediaPlayer", "The specified parameter is out of range for the specified command.");
const char* const kUnknownErrorText = QT_TRANSLATE_NOOP("TMediaPlayer", "Unknown error code");

std::atomic<bool> gUseNullOutput{false};

}  // namespace

// One stretch that a looped playback goes through, pass after pass.
struct LoopedStretch {
    QString file;
    int64_t firstFrame = 0;   // where in the playback's frames its first pass begins
    int64_t passFrames = 0;   // the frames of one pass, once the first is decoded; 0 before
    int32_t fromMs = 0;
    int32_t toMs = 0;
};

struct TMediaPlayer::Playback {
    std::unique_ptr<PcmQueue> queue;
    std::unique_ptr<AudioOutput> output;
    std::thread decoding;
    int32_t fromMs = 0;
    int32_t toMs = 0;
    int sampleRate = 0;
    int channels = 0;
    bool looped = false;
    // A looped playback's stretches in the order they are decoded (the first is the one
    // PlayLooped asked for), and the file handed over for the next pass; the decoding
    // thread takes that one at the end of a pass. Both are guarded by loopLock.
    mutable std::mutex loopLock;
    std::vector<LoopedStretch> stretches;
    std::unique_ptr<AudioDecoder> nextDecoder;
    QString nextFile;

    // The stretch that the frame'th frame of the playback belongs to.
    const LoopedStretch& StretchAt(int64_t frame) const
    {
        size_t i = stretches.size() - 1;
        while (i > 0 && stretches[i].firstFrame > frame)
            --i;
        return stretches[i];
    }
};

// One Open's work on its thread: the decoder it made or the text of its failure. The
// thread only touches this (shared, so that it outlives a player destroyed meanwhile).
struct TMediaPlayer::OpenJob {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<AudioDecoder> decoder;
    std::string error;
    bool decoderReason = false;  // error is FFmpeg's reason why the file is no audio
};

TMediaPlayer::TMediaPlayer(QWidget* parent) : QWidget(parent)
{
    setVisible(false);
    // The FFmpeg libraries are loaded by the first open, which also quiets their log
    // (media/FfmpegLibraries.h): what the decoder has to say about a damaged or odd file
    // reaches the user through the player's errors.
    pollTimer_.setInterval(kPollIntervalMs);
    connect(&pollTimer_, &QTimer::timeout, this, &TMediaPlayer::OnPollTimer);
    lingerTimer_.setSingleShot(true);
    lingerTimer_.setInterval(kLingerMs);
    connect(&lingerTimer_, &QTimer::timeout, this, &TMediaPlayer::ReleaseEndedPlayback);
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

void TMediaPlayer::SetUseNullOutput(bool useNull)
{
    gUseNullOutput.store(useNull);
}

bool TMediaPlayer::UseNullOutput()
{
    return gUseNullOutput.load();
}

void TMediaPlayer::SetFileName(const QString& path)
{
    fileName_ = path;
}

QString TMediaPlayer::FileName() const
{
    return fileName_;
}

bool TMediaPlayer::Open()
{
    Close();
    std::unique_ptr<AudioDecoder> decoder = OpenDecoder(fileName_);
    if (!decoder)
        return false;
    TakeDecoder(std::move(decoder));
    return true;
}

bool TMediaPlayer::OpenReplacing(const QString& path)
{
    // An earlier open still waiting gives way to this one; the open file stays.
    CancelOpen();
    std::unique_ptr<AudioDecoder> decoder = OpenDecoder(path);
    if (!decoder)
        return false;
    StopPlayback();
    ReleaseEndedPlayback();
    fileName_ = path;
    lastError_.clear();
    startPosSet_ = false;
    endPosSet_ = false;
    TakeDecoder(std::move(decoder));
    return true;
}

std::unique_ptr<AudioDecoder> TMediaPlayer::OpenDecoder(const QString& fileName)
{
    auto job = std::make_shared<OpenJob>();
    openJob_ = job;
    const std::string path = PathToStdString(fileName);
    QPointer<TMediaPlayer> self(this);
    // The thread tells that it has finished through the main loop's descriptor rather than
    // through Qt's event queue, and everything it made is handed over by joining it. Like
    // the MPEG reader's scan, the wait handles the window's events; without an application
    // (or a descriptor to wake it) there are none to handle.
    std::optional<QEventLoop> waiting;
    std::optional<MainLoopWakeUp> finished;
    if (QCoreApplication::instance()) {
        waiting.emplace();
        finished.emplace([&finished, &waiting] {
            // Once is enough: a later Open's loop may be running inside this one.
            finished->Stop();
            waiting->quit();
        });
    }
    const int wakeUp = finished && finished->valid() ? finished->handle() : -1;
    std::thread opening([job, path, wakeUp] {
        try {
            job->decoder = std::make_unique<AudioDecoder>(path, job->cancel);
        } catch (const AudioDecoderError& error) {
            job->error = error.what();
            job->decoderReason = error.IsDecoderReason();
        } catch (const std::bad_alloc&) {
            job->error = media::ErrorText(AVERROR(ENOMEM));
        }
        if (wakeUp >= 0)
            MainLoopWakeUp::Signal(wakeUp);
    });
    if (wakeUp >= 0)
        waiting->exec();
    opening.join();

    // Closed, destroyed or overtaken by a later Open while waiting: this open gives way.
    if (!self || job->cancel->load())
        return nullptr;
    openJob_.reset();
    if (!job->decoder)
        throw EMCIDeviceError(job->error.empty() ? tr(kUnknownErrorText).toStdString() : job->error, job->decoderReason);
    return std::move(job->decoder);
}

void TMediaPlayer::TakeDecoder(std::unique_ptr<AudioDecoder> decoder)
{
    decoder_ = std::move(decoder);
    lengthMs_ = int32_t(std::clamp<int64_t>(decoder_->DurationMs(), 0, std::numeric_limits<int32_t>::max()));
    positionMs_ = 0;
}

void TMediaPlayer::CancelOpen()
{
    if (!openJob_)
        return;
    openJob_->cancel->store(true);
    openJob_.reset();
}

void TMediaPlayer::Close()
{
    CancelOpen();
    StopPlayback();
    decoder_.reset();
    lengthMs_ = 0;
    positionMs_ = 0;
    lastError_.clear();
}

void TMediaPlayer::SetTimeFormat(TMPTimeFormats format)
{
    timeFormat_ = format;
}

TMPTimeFormats TMediaPlayer::TimeFormat() const
{
    return timeFormat_;
}

void TMediaPlayer::SetStartPos(int32_t ms)
{
    startPos_ = ms;
    startPosSet_ = true;
}

int32_t TMediaPlayer::StartPos() const
{
    return startPos_;
}

void TMediaPlayer::SetEndPos(int32_t ms)
{
    endPos_ = ms;
    endPosSet_ = true;
}

int32_t TMediaPlayer::EndPos() const
{
    return endPos_;
}

void TMediaPlayer::RequireOpen() const
{
    if (!decoder_)
        throw EMCIDeviceError(tr(kNotOpenText).toStdString());
}

void TMediaPlayer::Play()
{
    RequireOpen();
    const bool useStart = startPosSet_;
    const bool useEnd = endPosSet_;
    startPosSet_ = false;
    endPosSet_ = false;

    int32_t from = Position();
    if (!useStart && !useEnd && from == lengthMs_)
        from = 0;  // played to the end: start again from the top
    if (useStart)
        from = startPos_;
    int32_t to = useEnd ? endPos_ : lengthMs_;
    if (from < 0 || from > lengthMs_ || to < from) {
        lastError_ = tr(kOutOfRangeText);
        return;
    }
    to = std::min(to, lengthMs_);

    StopPlayback();
    positionMs_ = from;
    if (to == from)
        return;  // nothing to hear
    StartPlayback(from, to);
}

void TMediaPlayer::PlayLooped(int32_t fromMs, int32_t toMs)
{
    RequireOpen();
    startPosSet_ = false;
    endPosSet_ = false;
    const int32_t to = std::min(toMs, lengthMs_);
    if (fromMs < 0 || fromMs > lengthMs_ || to <= fromMs) {
        lastError_ = tr(kOutOfRangeText);
        return;
    }
    StopPlayback();
    positionMs_ = fromMs;
    StartPlayback(fromMs, to, true);
}

void TMediaPlayer::StartPlayback(int32_t fromMs, int32_t toMs, bool looped)
{
    int sampleRate = decoder_->SourceSampleRate();
    int channels = decoder_->SourceChannels();
    std::unique_ptr<AudioOutput> output;
    // The device output may ask the decoder to convert to what the device prefers.
    if (!UseNullOutput())
        output = DeviceAudioOutput::Open(sampleRate, channels);
    decoder_->SetOutputFormat(sampleRate, channels);

    auto playback = std::make_unique<Playback>();
    const size_t frameBytes = size_t(channels) * sizeof(int16_t);
    playback->queue = std::make_unique<PcmQueue>(size_t(sampleRate) * kQueueMs / 1000 * frameBytes);
    playback->fromMs = fromMs;
    playback->toMs = toMs;
    playback->sampleRate = sampleRate;
    playback->channels = channels;
    playback->looped = looped;
    playback->stretches.push_back({fileName_, 0, 0, fromMs, toMs});
    const int64_t expectedFrames =
        looped ? kLoopedExpectedSeconds * sampleRate : int64_t(toMs - fromMs) * sampleRate / 1000;
    if (output && !output->Start(playback->queue.get(), sampleRate, channels, expectedFrames))
        output.reset();  // the sound server refused: play silently, keeping time
    const bool silent = !output;
    if (silent) {
        output = std::make_unique<NullAudioOutput>();
        output->Start(playback->queue.get(), sampleRate, channels, expectedFrames);
    }
    playback->output = std::move(output);

    AudioDecoder* decoder = decoder_.get();
    PcmQueue* queue = playback->queue.get();
    Playback* state = playback.get();
    // A loop up to the end takes every sample of the stream, also those of a last
    // millisecond that the length in milliseconds leaves out, so the passes join exactly.
    const int64_t loopEnd = toMs >= lengthMs_ ? std::numeric_limits<int64_t>::max() : int64_t(toMs);
    playback->decoding = std::thread([decoder, queue, fromMs, toMs, loopEnd, frameBytes, looped, state] {
        int64_t framesDecoded = 0;
        const AudioDecoder::Sink toQueue = [queue, frameBytes, &framesDecoded](const int16_t* samples, size_t frames) {
            framesDecoded += int64_t(frames);
            return queue->Push(reinterpret_cast<const uint8_t*>(samples), frames * frameBytes);
        };
        // A file handed over later is owned here from the pass that takes it on.
        std::unique_ptr<AudioDecoder> laterDecoder;
        const auto passDecoded = [state](int64_t frames) {
            const std::lock_guard lock(state->loopLock);
            state->stretches.back().passFrames = frames;
        };
        const auto nextStretch = [state, &laterDecoder, &framesDecoded]() -> std::optional<LoopStretch> {
            const std::lock_guard lock(state->loopLock);
            if (!state->nextDecoder)
                return std::nullopt;
            laterDecoder = std::move(state->nextDecoder);
            const int32_t length =
                int32_t(std::clamp<int64_t>(laterDecoder->DurationMs(), 0, std::numeric_limits<int32_t>::max()));
            state->stretches.push_back({state->nextFile, framesDecoded, 0, 0, length});
            state->nextFile.clear();
            return LoopStretch{laterDecoder.get(), 0, std::numeric_limits<int64_t>::max()};
        };
        try {
            if (looped)
                DecodeLooped(*decoder, fromMs, loopEnd, toQueue, passDecoded, nextStretch);
            else
                decoder->DecodeRange(fromMs, toMs, toQueue);
        } catch (const std::exception&) {
            // Decoding broke off (damaged data, no memory): what was decoded is played and
            // playback then ends as at the end of the stretch.
        }
        queue->Finish();
    });
    playback_ = std::move(playback);
    pollTimer_.start();
    if (silent)
        emit PlayingSilently();
}

void TMediaPlayer::StopPlayback()
{
    ReleaseEndedPlayback();
    if (!playback_)
        return;
    const bool reachedEnd = PlaybackReachedEnd();
    const int32_t position = reachedEnd ? playback_->toMs : PlaybackPosition();
    // The player is stopped before the output is torn down, so that anything running while
    // the output shuts down finds a consistent player.
    std::unique_ptr<Playback> playback = std::move(playback_);
    pollTimer_.stop();
    positionMs_ = position;
    playback->queue->Cancel();
    if (playback->decoding.joinable())
        playback->decoding.join();
    if (reachedEnd) {
        // The last of the sound may still be on its way through the sound server: the
        // output is left to finish it and closed a little later.
        endedPlayback_ = std::move(playback);
        lingerTimer_.start();
    } else {
        playback->output->Stop();
    }
}

void TMediaPlayer::ReleaseEndedPlayback()
{
    lingerTimer_.stop();
    if (!endedPlayback_)
        return;
    std::unique_ptr<Playback> ended = std::move(endedPlayback_);
    ended->output->Stop();
}

bool TMediaPlayer::PlaybackReachedEnd() const
{
    return playback_->output->Finished();
}

int32_t TMediaPlayer::PlaybackPosition() const
{
    int64_t heardFrames = playback_->output->PlayedFrames();
    if (!playback_->looped) {
        const int64_t heardMs = heardFrames * 1000 / playback_->sampleRate;
        return int32_t(std::min<int64_t>(playback_->fromMs + heardMs, playback_->toMs));
    }
    // A looped playback is heard within the current pass of the stretch heard. Until the
    // stretch's first pass is decoded, less than a pass of it can have been heard.
    const std::lock_guard lock(playback_->loopLock);
    const LoopedStretch& stretch = playback_->StretchAt(heardFrames);
    heardFrames -= stretch.firstFrame;
    if (stretch.passFrames > 0)
        heardFrames %= stretch.passFrames;
    const int64_t heardMs = heardFrames * 1000 / playback_->sampleRate;
    return int32_t(std::min<int64_t>(stretch.fromMs + heardMs, stretch.toMs));
}

bool TMediaPlayer::ContinueLoopWith(const QString& path)
{
    if (!playback_ || !playback_->looped)
        return false;
    CancelOpen();
    std::unique_ptr<AudioDecoder> decoder = OpenDecoder(path);
    // The loop may have ended while the file opened.
    if (!decoder || !playback_ || !playback_->looped)
        return false;
    decoder->SetOutputFormat(playback_->sampleRate, playback_->channels);
    const std::lock_guard lock(playback_->loopLock);
    playback_->nextDecoder = std::move(decoder);
    playback_->nextFile = path;
    return true;
}

QString TMediaPlayer::LoopFileHeard() const
{
    if (!playback_ || !playback_->looped || PlaybackReachedEnd())
        return {};
    const std::lock_guard lock(playback_->loopLock);
    return playback_->StretchAt(playback_->output->PlayedFrames()).file;
}

void TMediaPlayer::OnPollTimer()
{
    if (playback_ && (playback_->output->Failed() || PlaybackReachedEnd()))
        StopPlayback();
}

void TMediaPlayer::Stop()
{
    RequireOpen();
    StopPlayback();
}

int32_t TMediaPlayer::Position() const
{
    if (!decoder_)
        return 0;
    if (playback_)
        return PlaybackReachedEnd() ? playback_->toMs : PlaybackPosition();
    return positionMs_;
}

void TMediaPlayer::SetPosition(int32_t ms)
{
    RequireOpen();
    if (ms < 0 || ms > lengthMs_) {
        lastError_ = tr(kOutOfRangeText);
        return;
    }
    StopPlayback();
    positionMs_ = ms;
}

int32_t TMediaPlayer::Length() const
{
    RequireOpen();
    return lengthMs_;
}

int TMediaPlayer::SampleRate() const
{
    RequireOpen();
    return decoder_->SourceSampleRate();
}

int TMediaPlayer::Channels() const
{
    RequireOpen();
    return decoder_->SourceChannels();
}

int64_t TMediaPlayer::BitRate() const
{
    RequireOpen();
    return decoder_->SourceBitRate();
}

std::string TMediaPlayer::Artist() const
{
    RequireOpen();
    return decoder_->SourceArtist();
}

int32_t TMediaPlayer::Mode() const
{
    if (!decoder_)
        return ModeNotReady;
    if (playback_ && !playback_->output->Failed() && !PlaybackReachedEnd())
        return ModePlaying;
    return ModeStopped;
}

QString TMediaPlayer::LastError() const
{
    return lastError_;
}
