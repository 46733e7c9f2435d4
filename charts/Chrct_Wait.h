// The wait box between a chart command and its chart: a request to wait and
// a progress bar that the chart widens while it computes, then closes.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Timer.h"

#include <array>

class Chrct_Wait : public forms::Form
{
    Q_OBJECT
  public:
    Chrct_Wait();
    ~Chrct_Wait() override;

    // The wait box that is open now, or null; the charts reach it here.
    static Chrct_Wait *Current() { return current_; }

    forms::Timer *Timer1;
    forms::Line *Line8, *Line7, *Line6, *Line5, *Line4, *Line3, *Line2, *Line1;
    forms::Shape *Shape2; // the bar
    forms::Shape *Shape1; // the trough
    forms::Label *Label1;

    // Opens the chart that Chart names.
    void Timer1_Timer();

  private:
    static Chrct_Wait *current_;
};
