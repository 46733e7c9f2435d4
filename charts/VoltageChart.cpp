/*
 * Lays out three vertical axes over one voltage axis and draws current in blue, power in red and
 * power factor in yellow. The constructor places the controls; LoadChart then reads the origin
 * back from two axis lines, writes the scales and sweeps the voltage. Derived classes supply the
 * mode and PointAt, which is asked first at the limit, to fix the scales, and then at each step.
 * The mode is selected before the first PointAt, and the wait box is closed last.
 */
#include "charts/VoltageChart.h"

#include "forms/Faces.h"
#include "model/Module1.h"

#include <QPainter>
#include <cmath>

using forms::kSans975BoldItalic;
using forms::kSymbol1425Italic;
using namespace Module1;

namespace charts
{

namespace
{
// Shared by the legend lines and the curves, which keeps the two in agreement.
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kYellow(255, 255, 0);
} // namespace

VoltageChart::VoltageChart(const QString &caption, const QString &subscript, WaitBar waitBox,
                           QWidget *parent)
    : ChartWindow(caption, 11415, 7110, 255, 1230, waitBox, parent)
{
    auto voltageTick = [this](float x) { return MakeLine(x, 5040, x, 5280); };
    const auto C = forms::Align::Center, R = forms::Align::Right, L = forms::Align::Left;
    const QString zero = QStringLiteral("0");

    // Back to front.
    Shape1 = MakeFrame(11175, 5535);
    Line2 = MakeLine(3240, 1080, 3240, 5160, 2);
    // Given from right to left: its second end, at x = 3240, is the origin that LoadChart reads
    // through X2. Swapping the ends would move the curves.
    Line3 = MakeLine(10440, 5160, 3240, 5160, 2);
    Label2 = MakeLabel(9720, 5280, 1095, 255, kSans975BoldItalic, L, QStringLiteral("U  , В"));
    Label3[0] = MakeLabel(2760, 720, 855, 255, kSans975BoldItalic, C, QStringLiteral("P  , Вт"));
    // A subscript made further down is placed against this title, so the blanks are widened first.
    WidenBlanksToFill(Label3[0]);
    Line4 = voltageTick(3840);
    Line6 = voltageTick(4440);
    Line7 = voltageTick(5040);
    Line8 = voltageTick(5640);
    Line9 = voltageTick(6240);
    Line10 = voltageTick(6840);
    Line11 = voltageTick(7440);
    Line12 = voltageTick(8040);
    Line13 = voltageTick(8640);
    Line14 = voltageTick(9240);
    Label4 = MakeTick(3600, 5280, C);
    Label5 = MakeTick(4200, 5280, C);
    Label6 = MakeTick(4800, 5280, C);
    Label7 = MakeTick(5400, 5280, C);
    Label9 = MakeTick(6600, 5280, C);
    Label10 = MakeTick(7200, 5280, C);
    Label11 = MakeTick(7800, 5280, C);
    Label12 = MakeTick(8400, 5280, C);
    // At full scale the text can be a digit longer than at nine tenths, such as 100 after 90; this
    // label is wider than the other ticks.
    Label13 = MakeTick(9000, 5280, C, {}, 735);
    Label8 = MakeTick(6000, 5280, C);
    Line5 = MakeLine(3120, 4440, 3360, 4440);
    Line15 = MakeLine(3120, 3720, 3360, 3720);
    Line16 = MakeLine(3120, 3000, 3360, 3000);
    Line17 = MakeLine(3120, 2280, 3360, 2280);
    Label14 = MakeTick(2880, 5040, C, zero, 255);
    Line24 = MakeLine(3120, 1560, 3360, 1560);
    Label21 = MakeTick(2520, 4320, R);
    Label22 = MakeTick(2520, 3600, R);
    Label23 = MakeTick(2520, 2880, R);
    Label24 = MakeTick(2520, 2160, R);
    Label25 = MakeTick(2520, 1440, R);
    Label26[0] = MakeLabel(720, 6240, 1815, 495, kSans975BoldItalic, C,
                           QStringLiteral("Потребляемый ток , I"));
    Label26[0]->SetWordWrap(true);
    Line18[0] = MakeLine(240, 6480, 480, 6480, 3, kBlue);
    Line25 = MakeLine(2880, 6480, 3120, 6480, 3, kRed);
    // For the ticks and their labels, index 1 belongs to the current axis at 2280 and index 0 to
    // the power factor axis at 1320. The power axis at 3240 uses members without an index.
    Label20[1] = MakeTick(1560, 1440, R);
    Label19[1] = MakeTick(1560, 2160, R);
    Label18[1] = MakeTick(1560, 2880, R);
    Label17[1] = MakeTick(1560, 3600, R);
    Label16[1] = MakeTick(1560, 4320, R);
    Line23[1] = MakeLine(2160, 1560, 2400, 1560);
    Line22[1] = MakeLine(2160, 2280, 2400, 2280);
    Line21[1] = MakeLine(2160, 3000, 2400, 3000);
    Line20[1] = MakeLine(2160, 3720, 2400, 3720);
    Line19[1] = MakeLine(2160, 4440, 2400, 4440);
    Label15[1] = MakeTick(1920, 5040, C, zero, 255);
    Line1[1] = MakeLine(2280, 1080, 2280, 5160, 2);
    Label3[2] = MakeLabel(1920, 720, 735, 255, kSans975BoldItalic, C, QStringLiteral("I   , А"));
    WidenBlanksToFill(Label3[2]);
    Line26[0] = MakeLine(2280, 5160, 2400, 5160, 2);
    Label30 = MakeLabel(3360, 6240, 1815, 495, kSans975BoldItalic, L,
                        QStringLiteral("Потребляемая мощность , P"));
    Label30->SetWordWrap(true);
    Label32[0] = MakeSubscript(4635, 6600, subscript, Label30);
    Label32[1] = MakeSubscript(2820, 840, subscript, Label3[0]);
    Label32[2] = MakeSubscript(1995, 840, subscript, Label3[2]);
    Label32[3] = MakeSubscript(9840, 5400, QStringLiteral("1"));
    Label32[4] = MakeSubscript(1440, 840, subscript);
    Label3[1] = MakeLabel(720, 720, 735, 255, kSans975BoldItalic, C, QStringLiteral("cos"));
    Label16[0] = MakeTick(480, 4320, R);
    Label17[0] = MakeTick(480, 3600, R);
    Label18[0] = MakeTick(480, 2880, R);
    Label19[0] = MakeTick(480, 2160, R);
    Label20[0] = MakeTick(480, 1440, R);
    Line1[0] = MakeLine(1320, 1080, 1320, 5160, 2);
    Line23[0] = MakeLine(1200, 1560, 1440, 1560);
    Line22[0] = MakeLine(1200, 2280, 1440, 2280);
    Line21[0] = MakeLine(1200, 3000, 1440, 3000);
    Line20[0] = MakeLine(1200, 3720, 1440, 3720);
    Line19[0] = MakeLine(1200, 4440, 1440, 4440);
    Label15[0] = MakeTick(960, 5040, C, zero, 255);
    Line26[1] = MakeLine(1320, 5160, 1440, 5160, 2);
    Label32[5] = MakePhi(1290, 630);
    Label32[6] = MakeSubscript(1870, 6600, subscript, Label26[0]);
    Line18[1] = MakeLine(5520, 6480, 5760, 6480, 3, kYellow);
    Label26[1] = MakeLabel(6000, 6240, 1815, 495, kSans975BoldItalic, L,
                           QStringLiteral("Коэффициент мощности"));
    Label26[1]->SetWordWrap(true);
    Label32[7] = MakePhi(7650, 6390);
    // Lies over the lower right of the wrapped legend text made before it, so it is transparent;
    // an opaque label would blank that part.
    Label3[3] = MakeLabel(7080, 6480, 735, 255, kSans975BoldItalic, C, QStringLiteral("cos"), true);
    Label32[8] = MakeSubscript(7800, 6600, subscript);
    MakeOk(9240, 6480);
}

forms::Label *VoltageChart::MakePhi(float left, float top)
{
    // In the Symbol face the letter j shows as phi.
    return MakeLabel(left, top, 375, 375, kSymbol1425Italic, forms::Align::Left,
                     QStringLiteral("j"), true);
}

void VoltageChart::LoadChart(std::uint8_t mode)
{
    Drawn = {};

    EnterMode(mode);
    const double umax = Params.Umax;

    // The origin is taken from the axes as laid out, (3240, 5160), so the curves start where those
    // lines meet.
    const double x0 = Line3->X2();
    const double y0 = Line2->Y2();

    const double Us = ScaleMax(umax);
    WriteScale(Us,
               {Label13, Label12, Label11, Label10, Label9, Label8, Label7, Label6, Label5, Label4},
               {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1});

    // The current and power scales come from the limit alone, not from the largest value met in
    // the sweep.
    const CharacteristicPoint m = PointAt(umax);

    const double Is = ScaleMax(100 * m.I) / 100;
    // The list's values live as long as this variable, so it can serve all three vertical scales.
    const auto fifths = {1.0, 0.8, 0.6, 0.4, 0.2};
    WriteScale(Is, {Label20[1], Label19[1], Label18[1], Label17[1], Label16[1]}, fifths);

    const double Ps = ScaleMax(m.P);
    WriteScale(Ps, {Label25, Label24, Label23, Label22, Label21}, fifths);

    // The power factor has the fixed full scale 1, which kC below must match.
    WriteScale(1, {Label20[0], Label19[0], Label18[0], Label17[0], Label16[0]}, fifths);

    // A limit of 0 or one that is not a number leaves the axes without curves.
    if (umax != 0 && std::isfinite(umax)) {
        // Full scale is 600 steps of 10 twips each, 6000 in all. With a limit of 250 and a full
        // scale of 300, h is 0.5, E is 500 and the sweep ends at x = 3240 + 5000 = 8240.
        const double h = Us / 600;
        const double E = umax / h;
        const float L = BarFullLength();
        // The bar's growth per step: it is full at i = E, and a fractional E ends the sweep less
        // than one step short of that.
        const float s = ToSingle(L / E);

        // Twips per unit, with full scale 3600 above the origin. A power factor of 0.8 rises 2880,
        // to the tick at 2280.
        const double kI = 3600 / Is, kP = 3600 / Ps, kC = 3600.0 / 1;

        // The curves start from the origin, so the first pass, still at x0, draws a vertical piece
        // up to a value that is not 0 at zero voltage.
        double px = x0, pyI = y0, pyP = y0, pyC = y0;
        // The sweep ends at the limit or at the right edge of the window,
        // whichever comes first.
        const double rightEdge = ClientWidthTwips();
        PaintSurface([&](QPainter &painter) {
            Plotter plot(painter, *this, Drawn);
            for (double i = 0; i <= E; i += 1) {
                const double x = x0 + 10 * i;
                if (x > rightEdge)
                    break;
                const CharacteristicPoint p = PointAt(i * h);
                const double yI = y0 - p.I * kI, yP = y0 - p.P * kP, yC = y0 - kC * p.cosPhi;
                // Within a step the power is drawn last, so it lies over the other two where they
                // meet.
                plot.SetColor(kYellow);
                plot.Segment(px, pyC, x, yC);
                plot.SetColor(kBlue);
                plot.Segment(px, pyI, x, yI);
                plot.SetColor(kRed);
                plot.Segment(px, pyP, x, yP);
                SetBar(ToSingle(i * s));
                // The three curves share x, but each keeps its own previous height.
                px = x;
                pyI = yI;
                pyP = yP;
                pyC = yC;
            }
        });
    }

    // Outside the condition, so the box is closed also when the limit allowed no curves.
    CloseWaitBox();
}

} // namespace charts
