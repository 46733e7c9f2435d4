/*
 * Runs a QTimer whose state follows several conditions at once: changes of the enabled flag, the
 * interval or the window's state end in Sync, which starts or stops it.
 */
#include "forms/Timer.h"

#include "forms/Form.h"

namespace forms
{

Timer::Timer(Form *form, int intervalMs, bool enabled)
    : QObject(form), form_(form), interval_(intervalMs), enabled_(enabled)
{
    // Millisecond intervals are kept to the millisecond, not coarsened.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (Tick)
            Tick();
    });
    if (form) {
        connect(form, &Form::firstPainted, this, [this] { Sync(); });
        connect(form, &Form::unloaded, this, [this] { SetEnabled(false); });
    }
    Sync();
}

void Timer::SetInterval(int ms)
{
    interval_ = ms;
    timer_.setInterval(ms); // restarts the count of a running timer
    Sync();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Sync();
}

void Timer::Sync()
{
    // An interval of zero or less keeps the timer stopped.
    const bool run = enabled_ && interval_ > 0 && (!form_ || form_->WasPainted()) &&
                     !(form_ && form_->IsUnloaded());
    // Starting an active timer would restart its count, so enabling it twice leaves the current
    // count running.
    if (run && !timer_.isActive())
        timer_.start();
    else if (!run)
        timer_.stop();
}

} // namespace forms
