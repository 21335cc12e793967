#pragma once
// Decodes spans of the open song (analysis/SpanDecoder.h) on a thread of its own for a view
// that must never wait: the main thread asks for a span and goes on; the span is handed
// to it once decoded. Only the latest request counts: a newer one breaks off the decoding
// of an older one between two decoded pieces. The decoder stays open between requests,
// and the last span decoded is kept, so that a request it holds is answered at once.
//
// The thread hands its span over under a mutex of ours and wakes the main thread through
// an event descriptor (platform/MainLoopWakeUp.h), as the level analysis does.
//
// Destroying the object, or SetFile, breaks the work off and waits for the thread.
#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "base/MediaTime.h"
#include "base/SampleSpan.h"
#include "platform/MainLoopWakeUp.h"

class SpanLoader : public QObject {
    Q_OBJECT
public:
    explicit SpanLoader(QObject* parent = nullptr);
    ~SpanLoader() override;
    SpanLoader(const SpanLoader&) = delete;
    SpanLoader& operator=(const SpanLoader&) = delete;

    // The song that spans are decoded from; an empty path for none. Main thread only.
    void SetFile(const std::string& path);
    // Asks for the samples from..to; SpanReady follows, unless a later request or
    // SetFile comes first. Main thread only.
    void Request(MediaTime from, MediaTime to);

signals:
    void SpanReady(std::shared_ptr<const SampleSpan> span);
    // The song cannot be decoded; the text says why. Told once a file.
    void Failed(const QString& reason);

private:
    struct Shared;
    void Stop();
    void Start();
    // Takes what the thread has handed over and passes it on. Main thread.
    void TakeResult();

    std::shared_ptr<Shared> shared_;
    MainLoopWakeUp wakeUp_;
    std::thread thread_;
    std::string path_;
    std::shared_ptr<const SampleSpan> last_;
};
