#include "timer.h"

#include <QDateTime>
#include <algorithm>
#include <vector>

#include "system/datetime.h"

namespace rt {

namespace {
bool g_virtual = false;
std::int64_t g_now = 0;
QDateTime g_start;
std::uint64_t g_nextOrder = 0;
std::vector<Timer*>& AllTimers() {
    static std::vector<Timer*> timers;
    return timers;
}
}  // namespace

Timer::Timer(Form*) : order_(g_nextOrder++) {
    AllTimers().push_back(this);
    qt_.setTimerType(Qt::PreciseTimer);
    connect(&qt_, &QTimer::timeout, this, [this] { Fire(); });
}

Timer::~Timer() {
    auto& all = AllTimers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Rearm();
}

void Timer::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Rearm();
}

void Timer::Rearm() {
    if (g_virtual) {
        qt_.stop();
        due_ = g_now + interval_;
        return;
    }
    if (Armed()) qt_.start(interval_);
    else qt_.stop();
}

void Timer::Fire() {
    if (!Armed()) return;
    if (g_virtual) due_ = g_now + interval_;
    if (Tick) Tick();
}

namespace vclock {

void Enable(const QDateTime& start) {
    g_virtual = true;
    g_now = 0;
    g_start = start;
    SetClock([] { return g_start.addMSecs(g_now); });
    for (Timer* t : AllTimers()) {
        t->SetInterval(t->Interval());  // re-arms on the virtual clock
    }
}

void Disable() {
    g_virtual = false;
    SetClock({});
    for (Timer* t : AllTimers()) t->SetInterval(t->Interval());
}

bool Enabled() { return g_virtual; }

std::int64_t NowMs() { return g_now; }

void Advance(std::int64_t ms) {
    const std::int64_t target = g_now + ms;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : AllTimers()) {
            if (!t->Armed() || t->Due() > target) continue;
            if (!next || t->Due() < next->Due() || (t->Due() == next->Due() && t->Order() < next->Order())) next = t;
        }
        if (!next) break;
        g_now = next->Due();
        next->Fire();
    }
    g_now = target;
}

}  // namespace vclock

}  // namespace rt
