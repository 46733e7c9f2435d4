// The wait box between a chart command and its chart: a request to wait and
// a progress bar that the chart widens while it computes, then closes.
#pragma once

#include "charts/ChartCommon.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Timer.h"

class Chrct_Wait : public forms::Form
{
    Q_OBJECT
  public:
    explicit Chrct_Wait(QWidget *parent = nullptr);

    forms::Timer *Timer1;
    forms::Line *Line8, *Line7, *Line6, *Line5, *Line4, *Line3, *Line2, *Line1;
    forms::Shape *Shape2; // the bar
    forms::Shape *Shape1; // the trough
    forms::Label *Label1;

    // What the chart that this box opens needs of it: the trough, the bar
    // and the box itself to close.
    charts::WaitBar Progress();

    // Opens the chart that Chart names, handing it Progress(). The chart
    // closes this box as it loads, so it stands over this box's own owner.
    void Timer1_Timer();
};
