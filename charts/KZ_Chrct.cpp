#include "charts/KZ_Chrct.h"

#include "model/Module1.h"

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

CharacteristicPoint KZ_Chrct::PointAt(double u)
{
    return ShortCircuitCharacteristicAt(u);
}
