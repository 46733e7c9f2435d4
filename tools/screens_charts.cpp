// The wait box and the three charts of the built-in type.
#include "screens.h"

#include "charts/Chrct_Wait.h"
#include "charts/HH_Chrct.h"
#include "charts/KZ_Chrct.h"
#include "charts/V_Chrct.h"
#include "model/Module1.h"

namespace
{
template <class W> void RenderChart(const QString &dir, const QString &name)
{
    W chart;
    chart.Form_Load();
    ShowForScreen(&chart);
    SaveScreen(&chart, dir, name);
    chart.Unload();
}
} // namespace

void RenderCharts(const QString &dir)
{
    using namespace Module1;
    Params = TransformerParams{};
    Params.EggArmed = True;
    SelectType(TypeBuiltIn);
    CalcLimits();

    {
        Chrct_Wait wait;
        wait.Timer1->SetEnabled(false);
        ShowForScreen(&wait);
        SaveScreen(&wait, dir, QStringLiteral("chrct_wait.png"));
        // Half way through a chart.
        wait.Shape2->SetWidth(wait.Shape1->Width() / 2);
        ShowForScreen(&wait);
        SaveScreen(&wait, dir, QStringLiteral("chrct_wait-half.png"));
        wait.Unload();
    }
    RenderChart<HH_Chrct>(dir, QStringLiteral("hh_chrct.png"));
    RenderChart<KZ_Chrct>(dir, QStringLiteral("kz_chrct.png"));
    RenderChart<V_Chrct>(dir, QStringLiteral("v_chrct.png"));
}
