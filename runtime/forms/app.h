#pragma once
// The program's event dispatch: one thread, one loop.
#include <QApplication>
#include <functional>

namespace rt {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // An EndSignal ends the program here; a stray runtime error is dropped so that
    // no failure surfaces as a crash.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Makes the application, runs start() (which loads and shows the first form), then
// the event loop. An EndSignal from start() ends the program at once.
int Run(int argc, char** argv, const QString& name, const std::function<void()>& start);

// Runs a piece of code the way the dispatch runs a handler (tests and start-up).
void Dispatch(const std::function<void()>& code);

// What the dispatch does with an EndSignal it caught: gives the user's keyboard group
// back, hides the windows and ends the process, or calls the hook instead of the last
// two when one is set (tests).
void EndCaught();
void SetEndHook(std::function<void()> hook);

// The desktop asks the program to stop (SIGTERM, SIGINT, SIGHUP): the signal becomes a
// stop request on the event loop, where `ending` runs as a handler runs: the program's
// own ending of its close box, asking nothing. The program then ends at once, also when
// the ending has not ended it. Without an ending set it just ends. rt::Run catches the
// signals before the first form loads; an empty ending sets the default back.
void SetStopEnding(std::function<void()> ending);
void CatchStopSignals();
// Before the application exists: from now until an event loop first runs, a stop
// signal ends the program at once (exit code 0). rt::Run begins with it.
void EndAtOnceWhileStartingUp();
// What the event loop does with a stop request (tests).
void StopRequested();

}  // namespace rt
