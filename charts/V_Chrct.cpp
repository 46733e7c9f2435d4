#include "charts/V_Chrct.h"

#include "forms/Twips.h"
#include "model/Module1.h"

#include <QPainter>
#include <cmath>

using namespace Module1;

using namespace charts;

V_Chrct::V_Chrct()
{
    SetCaption(QStringLiteral("Внешняя характеристика"));
    SetClientSize(10215, 6780);
    SetBackColor(kChartGrey);
    SetClientPosition(1215, 1110);

    auto label = [this](float left, float top, float width, float height,
                        const forms::FontSpec &font, forms::Align align, const QString &text = {},
                        bool transparent = false) {
        return ChartLabel(this, left, top, width, height, font, align, text, transparent);
    };
    auto tick = [&](float left, float top, float width, forms::Align align,
                    const QString &text = {}) {
        return label(left, top, width, 255, kTickFont, align, text);
    };
    auto sub = [&](float left, float top, const QString &text) {
        return label(left, top, 255, 255, kSubscriptFont, forms::Align::Left, text, true);
    };
    auto line = [this](float x1, float y1, float x2, float y2, int width = 1,
                       const QColor &color = {}) {
        return new forms::Line(this, x1, y1, x2, y2, color, width);
    };
    auto currentTick = [&](float x) { return line(x, 5040, x, 5280); };
    const auto C = forms::Align::Center, R = forms::Align::Right, L = forms::Align::Left;

    // Back to front.
    Shape1 = new forms::Shape(this, 120, 360, 9975, 5535);
    Shape1->SetBorder(palette().color(QPalette::WindowText), 2);
    Line1 = line(2160, 5160, 9360, 5160, 2);
    Line2[0] = line(2160, 1080, 2160, 5160, 2);
    Line2[1] = line(1200, 1080, 1200, 5160, 2);
    Line18[0] = line(1200, 5160, 1320, 5160, 2);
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
    const float tickY[] = {4440, 3720, 3000, 2280, 1560};
    std::array<forms::Line *, 2> *volts[] = {&Line13, &Line14, &Line15, &Line16, &Line17};
    for (int a = 0; a < 2; ++a)
        for (int n = 0; n < 5; ++n)
            (*volts[n])[a] = a == 0 ? line(2040, tickY[n], 2280, tickY[n])
                                    : line(1080, tickY[n], 1320, tickY[n]);

    Label9 = tick(2520, 5280, 615, C);
    Label10 = tick(3120, 5280, 615, C);
    Label11 = tick(3720, 5280, 615, C);
    Label12 = tick(4320, 5280, 615, C);
    Label13 = tick(4920, 5280, 615, C);
    Label14 = tick(5520, 5280, 615, C);
    Label15 = tick(6120, 5280, 615, C);
    Label16 = tick(6720, 5280, 615, C);
    Label17 = tick(7320, 5280, 615, C);
    Label18 = tick(7920, 5280, 735, C);
    Label3[0] = tick(1800, 5040, 255, C, QStringLiteral("0"));
    Label4[0] = tick(1440, 4320, 615, R);
    Label5[0] = tick(1440, 3600, 615, R);
    Label6[0] = tick(1440, 2880, 615, R);
    Label7[0] = tick(1440, 2160, 615, R);
    Label8[0] = tick(1440, 1440, 615, R);
    Label3[1] = tick(840, 5040, 255, C, QStringLiteral("0"));
    Label4[1] = tick(480, 4320, 615, R, QStringLiteral("20"));
    Label5[1] = tick(480, 3600, 615, R, QStringLiteral("40"));
    Label6[1] = tick(480, 2880, 615, R, QStringLiteral("60"));
    Label7[1] = tick(480, 2160, 615, R, QStringLiteral("80"));
    Label8[1] = tick(480, 1440, 615, R, QStringLiteral("100"));

    Label24[0] = label(1680, 720, 1095, 255, kTitleFont, L, QStringLiteral("U  , В"), true);
    Label32[3] = sub(1800, 840, QStringLiteral("2"));
    // The eta's opaque background covers the left of ",%".
    Label34 = label(1080, 720, 375, 375,
                    {.name = QStringLiteral("Symbol"), .size = 12, .bold = true, .italic = true}, L,
                    QStringLiteral(",%"), true);
    Label3[2] =
        label(840, 720, 375, 375,
              {.name = QStringLiteral("Symbol"), .size = 13.5, .bold = true, .italic = true}, C,
              QStringLiteral("h  "));
    Label1[2] = label(9000, 5280, 735, 255, kTitleFont, C, QStringLiteral("I   , А"), true);
    WidenBlanksToFill(Label1[2]);
    Label32[2] = sub(9090, 5400, QStringLiteral("2"));
    Line18[1] = line(600, 6360, 840, 6360, 3, QColor(0, 0, 255));
    Label28[0] = label(1080, 6240, 735, 255, kTitleFont, R, QStringLiteral("КПД ,"), true);
    Label29 = label(1680, 6240, 375, 375,
                    {.name = QStringLiteral("Symbol"), .size = 13.5, .bold = true, .italic = true},
                    L, QStringLiteral("h"), true);
    Line25 = line(2880, 6360, 3120, 6360, 3, QColor(255, 0, 0));
    Label28[1] = label(3360, 6120, 3135, 495, kTitleFont, C,
                       QStringLiteral("Напряжение на вторичной обмотке , U"));
    Label28[1]->SetWordWrap(true);
    Label32[0] = sub(5500, 6480, QStringLiteral("2"));
    Command1 = new forms::CommandButton(this, 7800, 6240, 2055, 375, QStringLiteral("OK"));
    Command1->SetFont(kButtonFont);
    Command1->Click = [this] { Command1_Click(); };
}

void V_Chrct::Command1_Click()
{
    Unload();
}

void V_Chrct::Form_Load()
{
    Drawn = {};
    WaitBar bar(Drawn);

    Params.Mode = ModeLoad;
    CalcLimits();

    const double b = ScaleMax(Params.I2max * 100) / 100;
    WriteScale(
        b,
        {Label18, Label17, Label16, Label15, Label14, Label13, Label12, Label11, Label10, Label9},
        {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1});

    const double e = ScaleMax(Params.I2max * Params.RhMin);
    WriteScale(e, {Label8[0], Label7[0], Label6[0], Label5[0], Label4[0]}, {1, 0.8, 0.6, 0.4, 0.2});

    const double sx = 6000 / b, sy = 3600 / e, r = 10000.0 / 1200;

    const double umax = Params.Umax;
    InterpMagnetizing(umax);
    const MagnetizingBranch branch = Magnetizing(umax);

    const double k = TurnsRatio();

    // A limit of 0 or one that is not a number leaves the axes without curves.
    if (umax != 0 && std::isfinite(umax)) {
        struct Point {
            double x, yU, yEta;
        };
        auto pointAt = [&](double Rh) {
            const ExternalPoint p = ExternalPointAt(umax, Rh, branch);
            return Point{2160 + sx * k * p.I2r, 5160 - sy * k * Rh * p.I2r, 5160 - 3600 * p.eta};
        };

        double first = Params.RhMin / r;
        double startRh = Params.RhMin;
        // A negative least resistance (from a negative nominal secondary
        // current) would sweep for ever through resistances that no load has:
        // the sweep then starts at the first step of its grid at or above 0.
        if (first < 0) {
            first += std::ceil(-first);
            startRh = r * first;
        }
        Point prev = pointAt(startRh);
        const double last = 10000 / r;
        const float barStep = ToSingle(3615 / last);
        PaintSurface([&](QPainter &painter) {
            Plotter plot(painter, *this, Drawn);
            for (double i = first; i <= last; i += 1) {
                bar.Set(ToSingle(i * barStep));
                const Point p = pointAt(r * i);
                plot.SetColor(QColor(255, 0, 0));
                plot.Segment(prev.x, prev.yU, p.x, p.yU);
                plot.SetColor(QColor(0, 0, 255));
                plot.Segment(prev.x, prev.yEta, p.x, p.yEta);
                prev = p;
            }
        });
    }

    bar.Close();
}
