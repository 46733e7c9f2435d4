// The bench in its three modes, and its two warning windows.
#include "screens.h"

#include "bench/Err_U.h"
#include "bench/Err_Uz.h"
#include "bench/Stend.h"

namespace
{

// Drags a lever up with the left button, through the pointer handlers.
void LeverUp(Stend &s, int lever)
{
    const float x = Stend::V.LeverLeft[lever] + 135.f;
    s.Image1_MouseMove(1, 0, x, 5400);
    s.Image1_MouseMove(1, 0, x, 5205);
    s.Image1_MouseUp(1, 0, x, 5205);
}

} // namespace

void RenderBench(const QString &dir)
{
    {
        Stend s;
        s.Form_Load();
        ShowForScreen(&s);
        SaveScreen(&s, dir, QStringLiteral("stend-1-no-load.png"));
        LeverUp(s, 0);
        ShowForScreen(&s);
        SaveScreen(&s, dir, QStringLiteral("stend-2-short-circuit.png"));
    }
    {
        Stend s;
        s.Form_Load();
        LeverUp(s, 1);
        // The knob towards the left end of the rheostat.
        s.Image1_MouseMove(1, 0, 8962, 5400);
        s.Image1_MouseMove(1, 0, 8100, 5400);
        s.Image1_MouseUp(1, 0, 8100, 5400);
        ShowForScreen(&s);
        SaveScreen(&s, dir, QStringLiteral("stend-3-load.png"));
    }
    {
        Err_U w;
        ShowForScreen(&w);
        SaveScreen(&w, dir, QStringLiteral("err_u.png"));
    }
    {
        Err_Uz w;
        ShowForScreen(&w);
        SaveScreen(&w, dir, QStringLiteral("err_uz.png"));
    }
}
