/*
 * Draws a small box without a caption, holding a trough and a bar, and lets a timer open the
 * chart. The tick handler reads the chosen chart from Module1's parameters and opens it modally,
 * passing on the trough, the bar and the box itself. The chart then moves the bar and closes the
 * box from its own load.
 */
#include "charts/Chrct_Wait.h"

#include "charts/HH_Chrct.h"
#include "charts/KZ_Chrct.h"
#include "charts/V_Chrct.h"
#include "model/Module1.h"

Chrct_Wait::Chrct_Wait(QWidget *parent) : Form(parent)
{
    SetFrame(Frame::NoCaption);
    SetCaption(QString());
    SetClientSize(4080, 1335);
    SetClientPosition(3690, 3615);

    const QColor light(255, 255, 255), dark(64, 64, 64);
    // Back to front.
    Label1 =
        new forms::Label(this, 240, 240, 3615, 375, QStringLiteral(" Пожалуйста , подождите..."));
    Label1->SetFont({.name = QStringLiteral("MS Sans Serif"), .size = 12, .bold = true});
    Shape1 = new forms::Shape(this, 240, 840, 3615, 255);
    Shape1->SetFill(light);
    Shape1->SetBorder(QColor());
    // The bar starts 15 twips wide at the trough's left edge and is created after the trough, so
    // it lies in front.
    Shape2 = new forms::Shape(this, 240, 840, 15, 255);
    Shape2->SetFill(QColor(0, 0, 0));
    Shape2->SetBorder(QColor());
    // Light above and left with dark below and right looks raised; the trough's lines are the
    // other way round and look sunken.
    Line1 = new forms::Line(this, 0, 0, 4080, 0, light);
    Line2 = new forms::Line(this, 0, 0, 0, 1320, light);
    Line3 = new forms::Line(this, 0, 1320, 4080, 1320, dark);
    Line4 = new forms::Line(this, 4080, 0, 4080, 1320, dark);
    Line5 = new forms::Line(this, 240, 840, 3840, 840, dark);
    Line6 = new forms::Line(this, 240, 1080, 3840, 1080, light);
    Line7 = new forms::Line(this, 240, 840, 240, 1080, dark);
    Line8 = new forms::Line(this, 3840, 840, 3840, 1080, light);

    Timer1 = new forms::Timer(this, 1);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

charts::WaitBar Chrct_Wait::Progress()
{
    return {Shape1, Shape2, this};
}

void Chrct_Wait::Timer1_Timer()
{
    const std::uint8_t chart = Module1::Params.Chart;
    QWidget *owner = parentWidget();
    // A value other than these three opens no chart.
    if (chart == Module1::ChartNoLoad)
        forms::OpenModal<HH_Chrct>(owner, Progress());
    else if (chart == Module1::ChartShortCircuit)
        forms::OpenModal<KZ_Chrct>(owner, Progress());
    else if (chart == Module1::ChartExternal)
        forms::OpenModal<V_Chrct>(owner, Progress());
}
