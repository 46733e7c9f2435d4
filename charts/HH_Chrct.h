// The no-load characteristics: current, power and power factor drawn from
// the interpolated magnetizing branch against the primary voltage.
#pragma once

#include "charts/VoltageChart.h"

class HH_Chrct : public charts::VoltageChart
{
    Q_OBJECT
  public:
    explicit HH_Chrct(charts::WaitBar waitBox = {}, QWidget *parent = nullptr);
    void Form_Load();

  protected:
    Module1::CharacteristicPoint PointAt(double u) override;
};
