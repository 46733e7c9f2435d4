// One knob motion under load: the pointer handler (rheostat read-out, six
// meter readings, the knob moved) and the bench brought to the screen.
// Prints the median and the 90th percentile over many motions.
#include "bench/Stend.h"
#include "forms/Application.h"
#include "model/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

void Report(const char *what, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    std::printf("%-44s median %8.1f us   p90 %8.1f us   (%zu motions)\n", what, us[us.size() / 2],
                us[us.size() * 9 / 10], us.size());
}

std::vector<double> Time(Stend &s, const std::function<void()> &bringToScreen)
{
    std::vector<double> us;
    QElapsedTimer t;
    for (int i = 0; i < 2000; ++i) {
        // Back and forth along the rail, a pixel per motion.
        const int step = i % 156;
        const float x = float(7815 + 15 * (step < 78 ? step : 155 - step));
        t.start();
        s.Image1_MouseMove(1, 0, x, 5400);
        bringToScreen();
        us.push_back(t.nsecsElapsed() / 1000.0);
    }
    return us;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::SetUpApplication();
    Module1::SelectType(Module1::TypeBuiltIn);
    Module1::CalcLimits();

    Stend s;
    s.Form_Load();
    s.SetMode(Module1::ModeLoad);
    s.show();
    QApplication::processEvents();
    s.Image1_MouseMove(1, 0, 8962, 5400); // grab the knob
    QApplication::processEvents();

    Report("handler + pending repaints", Time(s, [] { QApplication::processEvents(); }));
    Report("handler + repaint of the whole bench", Time(s, [&s] { s.repaint(); }));
    return 0;
}
