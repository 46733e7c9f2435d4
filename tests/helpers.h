// Shared helpers of the GUI tests.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testhelpers
{

// Once a modal window other than `except` is open, runs `act` on it (from the
// event loop, so the modal opening that is about to start is already running).
// Gives up after a generous while so that a broken flow cannot hang the test.
inline void WhenModal(std::function<void(QWidget *)> act, QWidget *except = nullptr)
{
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *w = QApplication::activeModalWidget();
        // Wait until the window has also been activated, so that its focus
        // is where the window puts it.
        const bool ready = w && w != except && w->isVisible() && QApplication::activeWindow() == w;
        if (ready || elapsed->elapsed() > 20000) {
            timer->stop();
            timer->deleteLater();
            delete elapsed;
            if (w && w != except)
                act(w);
        }
    });
    timer->start();
}

// Lets pending events (paints, zero-length timers) run.
inline void Settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

} // namespace testhelpers
