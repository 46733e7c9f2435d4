// Shared helpers of the tests.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace testhelpers
{

// The run as at program start: the record cleared and started afresh, the
// random generator back at its first value with no sequence installed, and
// every window's variables that outlive the window at their initial values.
// Defined in helpers.cpp, the library `testrun` (tests of the forms layer
// alone have no run to reset).
void ResetRun();

using ModalAction = std::function<void(QWidget *)>;
// Which modal windows a watch takes; an empty filter takes every one.
using ModalFilter = std::function<bool(QWidget *)>;

// A filter that takes the windows of class W.
template <class W> bool Of(QWidget *w)
{
    return dynamic_cast<W *>(w) != nullptr;
}

// Acts on modal windows as they open. It polls from the event loop, so it
// also reaches a window opened inside a handler that waits for it, and `act`
// runs once the modal opening is already running. A window is taken when it
// is the active modal window, shown and activated (so that its focus is where
// the window puts it) and `accept` takes it; `act` runs once per window, for
// every such window while the watch lives.
class ModalWatch : public QObject
{
  public:
    explicit ModalWatch(ModalAction act, ModalFilter accept = {})
        : act_(std::move(act)), accept_(std::move(accept))
    {
        age_.start();
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

  private:
    friend void WhenModal(ModalAction act, ModalFilter accept);

    void Poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        const bool taken = w && w != last_ && (!accept_ || accept_(w));
        const bool ready = taken && w->isVisible() && QApplication::activeWindow() == w;
        // A single-use watch gives up after a generous while (acting on what
        // is open then), so that a broken flow cannot hang the test.
        const bool givingUp = once_ && age_.elapsed() > 20000;
        if (!ready && !givingUp)
            return;
        if (!once_) {
            last_ = w;
            act_(w);
            return;
        }
        timer_.stop();
        const ModalAction act = std::move(act_);
        deleteLater();
        if (taken)
            act(w);
    }

    ModalAction act_;
    ModalFilter accept_;
    QTimer timer_;
    QElapsedTimer age_;
    QPointer<QWidget> last_;
    bool once_ = false;
};

// Runs `act` on the next modal window that `accept` takes (any, without a
// filter); see ModalWatch.
inline void WhenModal(ModalAction act, ModalFilter accept = {})
{
    auto *watch = new ModalWatch(std::move(act), std::move(accept));
    watch->once_ = true;
}

// A control's place in the stacking order of its window: 0 at the back,
// higher in front.
inline int StackIndex(const QWidget *w)
{
    return static_cast<int>(w->parentWidget()->children().indexOf(const_cast<QWidget *>(w)));
}

// Lets pending events (paints, zero-length timers) run.
inline void Settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

} // namespace testhelpers
