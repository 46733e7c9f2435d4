// How fast the charts open: construction, load with its drawing and first
// paint, with and without a wait box on the screen; and the drawing of the
// curves against its floor, the same segments drawn with one QPainter.
#include "charts/Chrct_Wait.h"
#include "charts/HH_Chrct.h"
#include "charts/KZ_Chrct.h"
#include "charts/V_Chrct.h"
#include "forms/Application.h"
#include "forms/Twips.h"
#include "model/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

constexpr int kRuns = 41;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of one run of f, median over kRuns.
double Time(const std::function<void()> &f)
{
    std::vector<double> ms;
    for (int n = 0; n < kRuns; ++n) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return Median(ms);
}

void Paint(forms::Form &w)
{
    w.show();
    while (!w.WasPainted())
        QApplication::processEvents();
}

template <class W> void Open(charts::WaitBar waitBox = {})
{
    W chart(waitBox);
    chart.Form_Load();
    Paint(chart);
    chart.Unload();
}

template <class W> void OpenBehindWaitBox()
{
    Chrct_Wait wait;
    wait.Timer1->SetEnabled(false);
    Paint(wait);
    Open<W>(wait.Progress());
}

// The segments of one load drawn as the chart draws them.
template <class W> double ChartDrawing()
{
    W probe;
    probe.Form_Load();
    const charts::Trace drawn = probe.Drawn;
    return Time([&] {
               W chart;
               charts::Trace t;
               chart.PaintSurface([&](QPainter &painter) {
                   charts::Plotter plot(painter, chart, t);
                   for (const charts::Segment &s : drawn.segments) {
                       plot.SetColor(QColor(s.color));
                       plot.Segment(s.x1, s.y1, s.x2, s.y2);
                   }
               });
           }) -
           Time([] { W chart; });
}

// The same segments with one painter on an image of the window's size.
template <class W> double Floor()
{
    W probe;
    probe.Form_Load();
    const charts::Trace drawn = probe.Drawn;
    const QSize size = probe.size();
    return Time([&] {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        for (const charts::Segment &s : drawn.segments) {
            p.setPen(QPen(QColor(s.color), 1));
            p.drawLine(QPointF(s.x1 / forms::kTwipsPerPixel, s.y1 / forms::kTwipsPerPixel),
                       QPointF(s.x2 / forms::kTwipsPerPixel, s.y2 / forms::kTwipsPerPixel));
        }
    });
}

template <class W> void Report(const char *name)
{
    Open<W>(); // warm up fonts and caches
    const double open = Time([] { Open<W>(); });
    const double behind = Time(OpenBehindWaitBox<W>) - Time([] {
                              Chrct_Wait wait;
                              wait.Timer1->SetEnabled(false);
                              Paint(wait);
                          });
    const double drawing = ChartDrawing<W>();
    const double floor = Floor<W>();
    std::printf("%-9s open %6.2f ms   behind a shown wait box %6.2f ms   drawing %5.2f ms   "
                "floor %5.2f ms   ratio %4.2f\n",
                name, open, behind, drawing, floor, drawing / floor);
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform's notes on raising windows are no news here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::SetUpApplication();
    Module1::StartRun();
    std::printf("medians of %d runs, built-in type\n", kRuns);
    Report<HH_Chrct>("HH_Chrct");
    Report<KZ_Chrct>("KZ_Chrct");
    Report<V_Chrct>("V_Chrct");
    return 0;
}
