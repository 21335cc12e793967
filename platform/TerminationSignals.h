#pragma once
// SIGTERM, SIGINT and SIGHUP as an event of the main loop, so that the program can end
// in order (its encoder tools ended and waited for, its temporary files removed) before it
// ends by the signal. The handler only writes the signal's number into a pipe, which the
// main loop reads, also inside a modal dialog. The first of these signals is taken so; a
// second ends the program at once, as the signal would without this object. A signal
// that the program ignores (SIGHUP under nohup) stays ignored.
#include <QObject>
#include <memory>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Takes the signals over; one object at a time, made on the main thread.
    TerminationSignals();
    // Gives the signals their earlier handling back.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The signal that has arrived, or 0.
    int Received() const { return received_; }
    // Ends the process by the signal that has arrived, as the signal itself would have
    // ended it (a shell reports the exit status 128 + the signal's number); returns at
    // once when none has arrived.
    void EndByReceivedSignal();

signals:
    void Arrived(int signalNumber);

private:
    void ReadPipe();

    std::unique_ptr<QSocketNotifier> notifier_;
    int received_ = 0;
};
