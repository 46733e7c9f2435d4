/*
 * Fills in the shared voltage chart for the no-load mode, interpolating the magnetizing branch
 * anew for each voltage before reading the point.
 */
#include "charts/HH_Chrct.h"

#include "model/Module1.h"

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

CharacteristicPoint HH_Chrct::PointAt(double u)
{
    InterpMagnetizing(u);
    return NoLoadCharacteristicAt(u);
}
