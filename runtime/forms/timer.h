#pragma once
// Timers on the one event loop. In tests a virtual clock fires them instead.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace rt {

class Form;

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(Form* form);
    ~Timer() override;
    // Milliseconds; 0 stops the timer.
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

    std::function<void()> Tick;

    // Used by the virtual clock.
    std::int64_t Due() const { return due_; }
    std::uint64_t Order() const { return order_; }
    bool Armed() const { return enabled_ && interval_ > 0; }
    void Fire();

private:
    void Rearm();
    int interval_ = 0;
    bool enabled_ = true;
    std::int64_t due_ = 0;
    std::uint64_t order_;
    QTimer qt_;
};

namespace vclock {
// Switches every timer to the virtual clock (from now on), starting at `start`.
void Enable(const class QDateTime& start);
void Disable();
bool Enabled();
std::int64_t NowMs();
// Advances the virtual time, firing due timers in time order (ties in creation order).
void Advance(std::int64_t ms);
}  // namespace vclock

}  // namespace rt
