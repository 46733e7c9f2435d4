// The layout and the load procedure that the no-load and the short-circuit
// charts share: current, power and power factor against the primary voltage,
// each on its own vertical axis.
#pragma once

#include "charts/ChartWindow.h"
#include "forms/Controls.h"
#include "model/Module1.h"

#include <array>
#include <cstdint>

namespace charts
{

class VoltageChart : public ChartWindow
{
    Q_OBJECT
  public:
    // What tells the twins apart on the screen: the caption and the letter
    // of the subscripts (all but the voltage's); and the wait box that opens
    // the chart.
    VoltageChart(const QString &caption, const QString &subscript, WaitBar waitBox,
                 QWidget *parent);

    forms::Shape *Shape1;
    forms::Line *Line2, *Line3;
    forms::Label *Label2;
    std::array<forms::Label *, 4> Label3;
    forms::Line *Line4, *Line5, *Line6, *Line7, *Line8, *Line9, *Line10, *Line11, *Line12, *Line13,
        *Line14, *Line15, *Line16, *Line17, *Line24, *Line25;
    forms::Label *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12,
        *Label13, *Label14, *Label21, *Label22, *Label23, *Label24, *Label25, *Label30;
    std::array<forms::Label *, 2> Label15, Label16, Label17, Label18, Label19, Label20, Label26;
    std::array<forms::Line *, 2> Line1, Line18, Line19, Line20, Line21, Line22, Line23, Line26;
    std::array<forms::Label *, 9> Label32;

  protected:
    // Selects the mode, labels the axes, sweeps the voltage from 0 to the
    // limit drawing the curves, and closes the wait box.
    void LoadChart(std::uint8_t mode);
    // The chart's current, power and power factor at voltage u; those at the
    // limit fix the current and power scales.
    virtual Module1::CharacteristicPoint PointAt(double u) = 0;

  private:
    // A transparent phi in the Symbol face, 375 x 375 twips.
    forms::Label *MakePhi(float left, float top);
};

} // namespace charts
