// The wait box and the three charts of the built-in type.
#include "screens.h"

#include "charts/Chrct_Wait.h"
#include "charts/HH_Chrct.h"
#include "charts/KZ_Chrct.h"
#include "charts/V_Chrct.h"
#include "model/Module1.h"

// Resets the model, then saves the wait box twice, the second time with one shape at half the
// other's width, and passes each chart to RenderWindow.
void RenderCharts(const QString &dir)
{
    using namespace Module1;
    Module1::testing::ResetToStartUp();

    {
        Chrct_Wait wait;
        // Stopped before showing, since ShowForScreen processes events and a tick could arrive
        // before the picture.
        wait.Timer1->SetEnabled(false);
        ShowForScreen(&wait);
        SaveScreen(&wait, dir, QStringLiteral("chrct_wait.png"));
        // Half way through a chart.
        wait.Shape2->SetWidth(wait.Shape1->Width() / 2);
        ShowForScreen(&wait);
        SaveScreen(&wait, dir, QStringLiteral("chrct_wait-half.png"));
        wait.Unload();
    }
    RenderWindow<HH_Chrct>(dir, QStringLiteral("hh_chrct.png"));
    RenderWindow<KZ_Chrct>(dir, QStringLiteral("kz_chrct.png"));
    RenderWindow<V_Chrct>(dir, QStringLiteral("v_chrct.png"));
}
