/*
 * Fills in the shared voltage chart for the short-circuit mode; unlike the no-load chart, its
 * points need no interpolation call first.
 */
#include "charts/KZ_Chrct.h"

#include "model/Module1.h"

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

CharacteristicPoint KZ_Chrct::PointAt(double u)
{
    return ShortCircuitCharacteristicAt(u);
}
