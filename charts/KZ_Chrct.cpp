#include "charts/KZ_Chrct.h"

#include "model/Module1.h"

#include <cmath>

using namespace Module1;

KZ_Chrct::KZ_Chrct(charts::WaitBar waitBox)
    : VoltageChart(QStringLiteral("Характеристики короткого замыкания"), QStringLiteral("К"),
                   waitBox)
{
}

void KZ_Chrct::Form_Load()
{
    LoadChart(ModeShortCircuit);
}

double KZ_Chrct::Impedance()
{
    return std::sqrt(std::pow(Params.R1 + Params.R2p, 2) + std::pow(Params.X1 + Params.X2p, 2));
}

KZ_Chrct::AtLimit KZ_Chrct::ValuesAtLimit(double umax)
{
    const double Ikm = umax / Impedance();
    return {Ikm, std::pow(Ikm, 2) * (Params.R1 + Params.R2p)};
}

KZ_Chrct::Heights KZ_Chrct::PointAt(double u, const Scales &k)
{
    const double Zk = Impedance();
    const double Ik = u / Zk;
    const double r = Params.R1 + Params.R2p;
    return {k.y0 - Ik * k.kI, k.y0 - std::pow(Ik, 2) * k.kP * r, k.y0 - r * k.kC / Zk};
}
