#include "charts/KZ_Chrct.h"

#include "model/Module1.h"

#include <cmath>

using namespace Module1;

KZ_Chrct::KZ_Chrct(charts::WaitBar waitBox, QWidget *parent)
    : VoltageChart(QStringLiteral("Характеристики короткого замыкания"), QStringLiteral("К"),
                   waitBox, parent)
{
}

void KZ_Chrct::Form_Load()
{
    LoadChart(ModeShortCircuit);
}

KZ_Chrct::AtLimit KZ_Chrct::ValuesAtLimit(double umax)
{
    const double Ikm = ShortCircuitCurrent(umax);
    return {Ikm, std::pow(Ikm, 2) * ShortCircuitResistance()};
}

KZ_Chrct::Heights KZ_Chrct::PointAt(double u, const Scales &k)
{
    const double Ik = ShortCircuitCurrent(u);
    const double r = ShortCircuitResistance();
    return {k.y0 - Ik * k.kI, k.y0 - std::pow(Ik, 2) * k.kP * r,
            k.y0 - r * k.kC / ShortCircuitImpedance()};
}
