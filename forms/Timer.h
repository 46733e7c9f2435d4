// A timer of a window: it counts only while enabled and only once its
// window has been shown and painted, and it stops for good when the window
// unloads. Changing the interval restarts the count.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace forms
{

class Form;

class Timer : public QObject
{
    Q_OBJECT
  public:
    // The timer belongs to its window (null: a timer of no window).
    Timer(Form *form, int intervalMs, bool enabled = true);

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> Tick;

  private:
    void Sync();
    QPointer<Form> form_;
    QTimer timer_;
    int interval_;
    bool enabled_;
};

} // namespace forms
