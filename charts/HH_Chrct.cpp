#include "charts/HH_Chrct.h"

#include "model/Module1.h"

#include <cmath>

using namespace Module1;

HH_Chrct::HH_Chrct(charts::WaitBar waitBox, QWidget *parent)
    : VoltageChart(QStringLiteral("Характеристики холостого хода"), QStringLiteral("0"), waitBox,
                   parent)
{
}

void HH_Chrct::Form_Load()
{
    LoadChart(ModeNoLoad);
}

HH_Chrct::AtLimit HH_Chrct::ValuesAtLimit(double umax)
{
    InterpMagnetizing(umax);
    const double I0m = NoLoadCurrent(umax);
    return {I0m, std::pow(I0m, 2) * NoLoadResistance()};
}

HH_Chrct::Heights HH_Chrct::PointAt(double u, const Scales &k)
{
    InterpMagnetizing(u);
    const double r = NoLoadResistance();
    const double I0 = NoLoadCurrent(u);
    return {k.y0 - I0 * k.kI, k.y0 - std::pow(I0, 2) * k.kP * r,
            k.y0 - k.kC * r / NoLoadImpedance()};
}
