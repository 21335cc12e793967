#include "analysis/SpanLoader.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>

#include "analysis/SpanDecoder.h"

namespace {

struct SpanRequest {
    std::uint64_t number = 0;
    MediaTime from;
    MediaTime to;
};

// Whether a span holds every sample of the request (up to the song's end, where it ends
// before).
bool Covers(const SampleSpan& span, MediaTime from, MediaTime to)
{
    const int rate = span.SampleRate();
    if (rate <= 0)
        return false;
    const std::int64_t first = from.milliseconds * rate / MediaTime::kPerSecond;
    const std::int64_t end = to.milliseconds * rate / MediaTime::kPerSecond;
    return span.FirstSample() <= first && span.EndSample() >= end;
}

}  // namespace

// What the thread and the main thread share: under the mutex, the latest request, the
// decoded span or the failure handed back, and whether the thread is to end.
struct SpanLoader::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<SpanRequest> request;
    std::uint64_t latest = 0;   // the number of the latest request
    std::shared_ptr<const SampleSpan> result;
    std::uint64_t resultNumber = 0;
    std::optional<std::string> failure;
    bool ending = false;
    // Set to break off an open or a decode at once: ending, or a newer request.
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    std::atomic<std::uint64_t> latestSeen{0};
};

SpanLoader::SpanLoader(QObject* parent) : QObject(parent), wakeUp_([this] { TakeResult(); }) {}

SpanLoader::~SpanLoader()
{
    Stop();
}

void SpanLoader::Stop()
{
    if (!shared_)
        return;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->ending = true;
        shared_->cancel->store(true);
    }
    shared_->wake.notify_all();
    if (thread_.joinable())
        thread_.join();
    shared_.reset();
}

void SpanLoader::SetFile(const std::string& path)
{
    Stop();
    path_ = path;
    last_.reset();
}

void SpanLoader::Start()
{
    shared_ = std::make_shared<Shared>();
    thread_ = std::thread([shared = shared_, path = path_, wakeUp = wakeUp_.handle()] {
        std::unique_ptr<SpanDecoder> decoder;
        for (;;) {
            SpanRequest request;
            {
                std::unique_lock<std::mutex> lock(shared->mutex);
                shared->wake.wait(lock, [&] { return shared->ending || shared->request; });
                if (shared->ending)
                    return;
                request = *shared->request;
                shared->request.reset();
            }
            // A newer request breaks this decoding off between two pieces.
            const auto current = [&] {
                return !shared->cancel->load() && shared->latestSeen.load() == request.number;
            };
            std::shared_ptr<const SampleSpan> span;
            std::optional<std::string> failure;
            try {
                if (!decoder)
                    decoder = std::make_unique<SpanDecoder>(path, shared->cancel);
                if (std::optional<SampleSpan> decoded = decoder->Decode(request.from, request.to, current))
                    span = std::make_shared<const SampleSpan>(std::move(*decoded));
            } catch (const AudioDecoderError& error) {
                failure = error.what();
            } catch (const std::exception& error) {
                // Out of memory: the view goes on without the samples.
                failure = error.what();
            }
            if (!span && !failure)
                continue;
            const bool failed = failure.has_value();
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                shared->result = std::move(span);
                shared->resultNumber = request.number;
                shared->failure = std::move(failure);
            }
            MainLoopWakeUp::Signal(wakeUp);
            if (failed)
                return;
        }
    });
}

void SpanLoader::Request(MediaTime from, MediaTime to)
{
    if (path_.empty() || !wakeUp_.valid())
        return;
    if (last_ && Covers(*last_, from, to)) {
        emit SpanReady(last_);
        return;
    }
    if (!shared_)
        Start();
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        const std::uint64_t number = ++shared_->latest;
        shared_->request = SpanRequest{number, from, to};
        shared_->latestSeen.store(number);
    }
    shared_->wake.notify_all();
}

void SpanLoader::TakeResult()
{
    if (!shared_)
        return;
    std::shared_ptr<const SampleSpan> span;
    std::optional<std::string> failure;
    bool latest = false;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        span = std::move(shared_->result);
        failure = std::move(shared_->failure);
        latest = shared_->resultNumber == shared_->latest;
        shared_->result.reset();
        shared_->failure.reset();
    }
    if (failure) {
        // The thread has ended; the file stays refused until another is set.
        Stop();
        path_.clear();
        emit Failed(QString::fromStdString(*failure));
        return;
    }
    if (span && latest) {
        last_ = span;
        emit SpanReady(span);
    }
}
