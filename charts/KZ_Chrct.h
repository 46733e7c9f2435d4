// The short-circuit characteristics: current, power and power factor of the
// series impedance of both windings against the primary voltage.
#pragma once

#include "charts/VoltageChart.h"

class KZ_Chrct : public charts::VoltageChart
{
    Q_OBJECT
  public:
    explicit KZ_Chrct(charts::WaitBar waitBox = {}, QWidget *parent = nullptr);
    void Form_Load();

  protected:
    Module1::CharacteristicPoint PointAt(double u) override;
};
