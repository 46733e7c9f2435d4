// The picture windows, the About window and the advertisement at two of its steps.
#include "screens.h"

#include "app/About.h"
#include "app/MyMind.h"
#include "app/Schema.h"
#include "app/Schema2.h"
#include "model/Module1.h"

namespace
{

// The advertisement after `steps` step ticks and one jitter tick (none at 0).
void RenderAdvert(const QString &dir, int steps, const QString &name)
{
    MyMind ad;
    ad.Form_Load();
    ad.Timer1->SetEnabled(false);
    ad.Timer2->SetEnabled(false);
    for (int i = 0; i < steps; ++i)
        ad.Timer2_Timer();
    if (steps > 0)
        ad.Timer1_Timer();
    ShowForScreen(&ad);
    SaveScreen(&ad, dir, name);
}

} // namespace

void RenderAbout(const QString &dir)
{
    RenderWindow<Schema>(dir, QStringLiteral("schema.png"));
    RenderWindow<Schema2>(dir, QStringLiteral("schema2.png"));
    RenderWindow<About>(dir, QStringLiteral("about.png"));
    Module1::Params.EggArmed = Module1::True;
    RenderAdvert(dir, 0, QStringLiteral("mymind-open.png"));
    RenderAdvert(dir, 1, QStringLiteral("mymind-step1.png"));
    RenderAdvert(dir, 5, QStringLiteral("mymind-step5.png"));
    RenderAdvert(dir, 6, QStringLiteral("mymind-step6.png"));
}
