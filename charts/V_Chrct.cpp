/*
 * Draws voltage in red and efficiency in blue over the secondary current while the load resistance
 * grows from its least value to 10000. The constructor fixes the axes in twips: the origin is at
 * (2160, 5160), and full scale is 6000 across and 3600 up. Form_Load relies on those same numbers,
 * so the two must change together. It selects the mode, takes the scales from the limit, and then
 * joins each point of the sweep to the previous one while moving the wait bar.
 */
#include "charts/V_Chrct.h"

#include "forms/Faces.h"
#include "model/Module1.h"

#include <QPainter>
#include <cmath>

using forms::kSans975BoldItalic;
using forms::kSymbol12BoldItalic;
using forms::kSymbol135BoldItalic;
using namespace Module1;

using namespace charts;

V_Chrct::V_Chrct(WaitBar waitBox, QWidget *parent)
    : ChartWindow(QStringLiteral("Внешняя характеристика"), 10215, 6780, 1215, 1110, waitBox,
                  parent)
{
    // Each tick reaches 120 twips to either side of the axis at 5160.
    auto currentTick = [this](float x) { return MakeLine(x, 5040, x, 5280); };
    const auto C = forms::Align::Center, R = forms::Align::Right, L = forms::Align::Left;

    // Back to front.
    Shape1 = MakeFrame(9975, 5535);
    Line1 = MakeLine(2160, 5160, 9360, 5160, 2);
    Line2[0] = MakeLine(2160, 1080, 2160, 5160, 2);
    Line2[1] = MakeLine(1200, 1080, 1200, 5160, 2);
    Line18[0] = MakeLine(1200, 5160, 1320, 5160, 2);
    Line3 = currentTick(2760);
    Line4 = currentTick(3360);
    Line5 = currentTick(3960);
    Line6 = currentTick(4560);
    Line7 = currentTick(5160);
    Line8 = currentTick(5760);
    Line9 = currentTick(6360);
    Line10 = currentTick(6960);
    Line11 = currentTick(7560);
    Line12 = currentTick(8160);
    // A fifth of the 3600-twip height is 720, so the ticks climb from 5160 - 720 = 4440 to 1560.
    // In the arrays, index 0 is the voltage axis and index 1 the efficiency axis.
    const float tickY[] = {4440, 3720, 3000, 2280, 1560};
    std::array<forms::Line *, 2> *volts[] = {&Line13, &Line14, &Line15, &Line16, &Line17};
    for (int a = 0; a < 2; ++a)
        for (int n = 0; n < 5; ++n)
            (*volts[n])[a] = a == 0 ? MakeLine(2040, tickY[n], 2280, tickY[n])
                                    : MakeLine(1080, tickY[n], 1320, tickY[n]);

    Label9 = MakeTick(2520, 5280, C);
    Label10 = MakeTick(3120, 5280, C);
    Label11 = MakeTick(3720, 5280, C);
    Label12 = MakeTick(4320, 5280, C);
    Label13 = MakeTick(4920, 5280, C);
    Label14 = MakeTick(5520, 5280, C);
    Label15 = MakeTick(6120, 5280, C);
    Label16 = MakeTick(6720, 5280, C);
    Label17 = MakeTick(7320, 5280, C);
    Label18 = MakeTick(7920, 5280, C, {}, 735);
    Label3[0] = MakeTick(1800, 5040, C, QStringLiteral("0"), 255);
    Label4[0] = MakeTick(1440, 4320, R);
    Label5[0] = MakeTick(1440, 3600, R);
    Label6[0] = MakeTick(1440, 2880, R);
    Label7[0] = MakeTick(1440, 2160, R);
    Label8[0] = MakeTick(1440, 1440, R);
    Label3[1] = MakeTick(840, 5040, C, QStringLiteral("0"), 255);
    // The efficiency axis has a fixed scale of 100 per cent, so its labels are written here; those
    // for voltage and current wait for Form_Load.
    Label4[1] = MakeTick(480, 4320, R, QStringLiteral("20"));
    Label5[1] = MakeTick(480, 3600, R, QStringLiteral("40"));
    Label6[1] = MakeTick(480, 2880, R, QStringLiteral("60"));
    Label7[1] = MakeTick(480, 2160, R, QStringLiteral("80"));
    Label8[1] = MakeTick(480, 1440, R, QStringLiteral("100"));

    Label24[0] =
        MakeLabel(1680, 720, 1095, 255, kSans975BoldItalic, L, QStringLiteral("U  , В"), true);
    Label32[3] = MakeSubscript(1800, 840, QStringLiteral("2"));
    // The eta's opaque background covers the left of ",%".
    Label34 = MakeLabel(1080, 720, 375, 375, kSymbol12BoldItalic, L, QStringLiteral(",%"), true);
    Label3[2] = MakeLabel(840, 720, 375, 375, kSymbol135BoldItalic, C, QStringLiteral("h  "));
    Label1[2] =
        MakeLabel(9000, 5280, 735, 255, kSans975BoldItalic, C, QStringLiteral("I   , А"), true);
    // Widened before the subscript is made, because the subscript is placed against the letter in
    // this title.
    WidenBlanksToFill(Label1[2]);
    Label32[2] = MakeSubscript(9090, 5400, QStringLiteral("2"), Label1[2]);
    // The legend's colours must match those set in Form_Load: blue for efficiency, red for
    // voltage.
    Line18[1] = MakeLine(600, 6360, 840, 6360, 3, QColor(0, 0, 255));
    Label28[0] =
        MakeLabel(1080, 6240, 735, 255, kSans975BoldItalic, R, QStringLiteral("КПД ,"), true);
    Label29 = MakeLabel(1680, 6240, 375, 375, kSymbol135BoldItalic, L, QStringLiteral("h"), true);
    Line25 = MakeLine(2880, 6360, 3120, 6360, 3, QColor(255, 0, 0));
    Label28[1] = MakeLabel(3360, 6120, 3135, 495, kSans975BoldItalic, C,
                           QStringLiteral("Напряжение на вторичной обмотке , U"));
    Label28[1]->SetWordWrap(true);
    Label32[0] = MakeSubscript(5500, 6480, QStringLiteral("2"));
    MakeOk(7800, 6240);
}

void V_Chrct::Form_Load()
{
    Drawn = {};

    EnterMode(ModeLoad);

    const ExternalLimit limit = ExternalAtLimit();
    // The current goes through ScaleMax in hundredths and is divided back, so b has the unit of
    // limit.I2.
    const double b = ScaleMax(limit.I2 * 100) / 100;
    WriteScale(
        b,
        {Label18, Label17, Label16, Label15, Label14, Label13, Label12, Label11, Label10, Label9},
        {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1});

    const double e = ScaleMax(limit.U2);
    WriteScale(e, {Label8[0], Label7[0], Label6[0], Label5[0], Label4[0]}, {1, 0.8, 0.6, 0.4, 0.2});

    // Twips per unit on the two axes, and the resistance step: 10000 / 1200, about 8.33, which
    // makes 1200 steps up to 10000.
    const double sx = 6000 / b, sy = 3600 / e, r = 10000.0 / 1200;

    const double umax = Params.Umax;
    // The primary voltage stays the same through the sweep, so the branch is found once and used
    // for each point.
    InterpMagnetizing(umax);
    const MagnetizingBranch branch = Magnetizing(umax);

    // A limit of 0 or one that is not a number leaves the axes without curves.
    if (umax != 0 && std::isfinite(umax)) {
        struct Point {
            double x, yU, yEta;
        };
        // Screen y grows downwards, so values are subtracted from 5160. An efficiency of 0.8 lands
        // at 5160 - 2880 = 2280, on the tick labelled 80.
        auto pointAt = [&](double Rh) {
            const ExternalPoint p = ExternalPointAt(umax, Rh, branch);
            return Point{2160 + sx * p.I2, 5160 - sy * p.U2, 5160 - 3600 * p.eta};
        };

        // The least resistance counted in steps: 20 gives 2.4, and the sweep then visits 2.4, 3.4
        // and so on up to 1199.4.
        double first = Params.RhMin / r;
        double startRh = Params.RhMin;
        // A negative least resistance (from a negative nominal secondary
        // current) would sweep for ever through resistances that no load has:
        // the sweep then starts at the first step of its grid at or above 0.
        if (first < 0) {
            // For a least resistance of -20, first is -2.4; adding 3 gives 0.6, which is a
            // resistance of 5.
            first += std::ceil(-first);
            startRh = r * first;
        }
        // The first pass works out this same point again, so its segments have practically no
        // length.
        Point prev = pointAt(startRh);
        const double last = 10000 / r;
        // The bar reaches its full length at i = last; a sweep that starts between whole steps
        // ends less than one step short of it.
        const float barStep = ToSingle(BarFullLength() / last);
        PaintSurface([&](QPainter &painter) {
            Plotter plot(painter, *this, Drawn);
            for (double i = first; i <= last; i += 1) {
                SetBar(ToSingle(i * barStep));
                const Point p = pointAt(r * i);
                plot.SetColor(QColor(255, 0, 0));
                plot.Segment(prev.x, prev.yU, p.x, p.yU);
                plot.SetColor(QColor(0, 0, 255));
                plot.Segment(prev.x, prev.yEta, p.x, p.yEta);
                prev = p;
            }
        });
    }

    // Outside the condition, so the box is closed also when no curve was drawn.
    CloseWaitBox();
}
