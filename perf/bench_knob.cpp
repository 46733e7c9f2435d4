// One knob motion under load: the pointer handler (rheostat read-out, six
// meter readings, the knob moved) and the bench brought to the screen.
// Its floor, timed in the same run, motion by motion in turn: six plain
// QLabels on a window of the bench's size, their texts set and repainted.
// Prints the median and the 90th percentile of each and their ratio.
#include "bench/Stend.h"
#include "forms/Application.h"
#include "forms/Fonts.h"
#include "forms/Twips.h"
#include "model/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

double Median(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

void Report(const char *what, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    std::printf("%-44s median %8.1f us   p90 %8.1f us   (%zu motions)\n", what, us[us.size() / 2],
                us[us.size() * 9 / 10], us.size());
}

// Six plain labels where the bench has its meter read-outs.
class Floor : public QWidget
{
  public:
    Floor()
    {
        resize(forms::Px(11550), forms::Px(7635));
        const QFont font = forms::MakeFont({.size = 8.25, .bold = true});
        const std::array<QPoint, 6> places{
            {{5400, 1080}, {7200, 1080}, {9000, 1080}, {5400, 3720}, {7200, 3720}, {9000, 3720}}};
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            labels_[i] = new QLabel(this);
            labels_[i]->setFont(font);
            labels_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            labels_[i]->setGeometry(forms::PxRect(places[i].x(), places[i].y(), 1095, 255));
        }
    }
    void SetTexts(int n)
    {
        for (std::size_t i = 0; i < labels_.size(); ++i)
            labels_[i]->setText(QString::number(100.0 + n * 0.137 + i, 'g', 6) +
                                QStringLiteral(" Вт"));
    }

  private:
    std::array<QLabel *, 6> labels_{};
};

struct Times {
    std::vector<double> motion, floor;
};

// Back and forth along the rail, a pixel per motion, each brought to the
// screen; with a floor, its six texts change and are repainted after each
// motion.
Times Time(Stend &s, Floor *f, const std::function<void()> &bringToScreen)
{
    Times times;
    QElapsedTimer t;
    for (int i = 0; i < 2000; ++i) {
        const int step = i % 156;
        const float x = float(7815 + 15 * (step < 78 ? step : 155 - step));
        t.start();
        s.Image1_MouseMove(1, 0, x, 5400);
        bringToScreen();
        times.motion.push_back(t.nsecsElapsed() / 1000.0);
        if (!f)
            continue;
        t.start();
        f->SetTexts(i);
        QApplication::processEvents();
        times.floor.push_back(t.nsecsElapsed() / 1000.0);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::SetUpApplication();
    Module1::StartRun();

    Stend s;
    s.Form_Load();
    s.SetMode(Module1::ModeLoad);
    s.show();
    Floor f;
    f.move(s.pos());
    f.show();
    QApplication::processEvents();
    s.Image1_MouseMove(1, 0, 8962, 5400); // grab the knob
    QApplication::processEvents();

    const Times pending = Time(s, &f, [] { QApplication::processEvents(); });
    Report("handler + pending repaints", pending.motion);
    Report("floor: six QLabels set, pending repaints", pending.floor);
    std::printf("%-44s %.2fx\n", "motion / floor (medians)",
                Median(pending.motion) / Median(pending.floor));
    Report("handler + repaint of the whole bench", Time(s, nullptr, [&s] { s.repaint(); }).motion);
    return 0;
}
