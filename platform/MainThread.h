#pragma once
// Synchronous calls from a worker thread to the main thread.
//
// Qt's blocking queued call would do the same, but it hands the call and its completion
// over inside Qt's own libraries, whose locking ThreadSanitizer cannot see, so every text
// a call touches would be reported as a race. Here one mutex of ours guards the queue and
// each call's completion, and an event descriptor only wakes the main loop.
#include <functional>

// Prepares the calls; must run once on the main thread, while the application object
// exists, before any worker uses them.
void PrepareMainThreadCalls();

// Runs the function on the main thread, from its event loop (also while a modal dialog
// is open), and waits until it has run. Once the application object is gone, nothing is
// run on the main thread any more: a waiting call and every later one return without
// running their function.
void RunOnMainThread(const std::function<void()>& function);

// For the main thread waiting for a worker that may itself wait in RunOnMainThread: runs
// the calls that workers make until done() holds. done() is looked at again each time
// a call comes in and whenever a worker calls WakeMainThreadWait(), which the worker
// does right after it has made done() hold.
void RunMainThreadCallsUntil(const std::function<bool()>& done);
void WakeMainThreadWait();
