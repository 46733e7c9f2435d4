/*
 * Runs the advertisement as two independent timers over one label. Timer2 walks through the steps,
 * setting text, style and the base values in V, while Timer1 keeps redrawing the label at random
 * offsets from those bases. Form_Load has to set the starting values before the first tick.
 */
#include "app/MyMind.h"

#include "forms/Faces.h"
#include "model/Module1.h"

using namespace Module1;

MyMind::Vars MyMind::V;

// The opener is only remembered here and is used once, in Form_Load.
MyMind::MyMind(forms::Form *opener, QWidget *parent) : Form(parent), opener_(opener)
{
    SetCaption(QStringLiteral("На правах рекламы пива                        ТОРВЕЛА"));
    // A title bar without any button; closing from the frame is ignored.
    SetFrame(Frame::TitleOnly);
    SetBackColor(QColor(0, 0, 128));
    SetClientSize(8925, 5235);
    SetClientPosition(1695, 2070);

    Label1 = new forms::Label(this, 120, 1320, 8655, 735,
                              QStringLiteral("А вдруг ЧТО интересное пропустишь?"));
    Label1->SetAlignment(forms::Align::Center);
    Label1->SetBackColor(QColor(0, 0, 128));
    Label1->SetForeColor(QColor(255, 255, 0));
    Label1->SetFont(forms::kTimes24);

    Timer1 = new forms::Timer(this, 100);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer2 = new forms::Timer(this, 2000);
    Timer2->Tick = [this] { Timer2_Timer(); };
}

void MyMind::Form_Load()
{
    // The opener is optional, hence the test for null.
    if (opener_)
        opener_->Unload();
    V.SizeBase = 12;
    V.AdStep = 0;
    V.TopBase = 1000;
    V.SizeExtra = 8;
    Label1->SetCaption(QStringLiteral("Что у ВАС с головой?"));
    // Another showing needs About's Timer1 to tick again.
    Params.EggArmed = False;
}

void MyMind::Timer1_Timer()
{
    const double r1 = Rnd();
    // With r1 = 0.5, TopBase 1000 and TopExtra 2000 the top is 62.5 + 3000 = 3062.5.
    Label1->SetTop(ToSingle(r1 * 125 + V.TopBase + V.TopExtra));
    const double r2 = Rnd();
    Label1->SetLeft(ToSingle(r2 * 125));
    const double r3 = Rnd();
    Label1->SetFontSize(ToSingle(r3 * 4 + V.SizeBase + V.SizeExtra));
}

void MyMind::Timer2_Timer()
{
    // Each step sets how long its own text stays; step 1 keeps the initial 2000. The intervals
    // 2000, 2000, 1000, 2000, 3000, 4000 and 7000 add up to 21000 before step 7 closes the window.
    ++V.AdStep;
    V.TopBase = RoundInt16(static_cast<double>(Rnd()) * 2000);
    V.SizeExtra = RoundInt16(static_cast<double>(Rnd()) * 8);
    switch (V.AdStep) {
    case 1:
        Label1->SetFontItalic(true);
        V.TopExtra = 2000;
        Label1->SetCaption(QStringLiteral("На лекции люблю ходить."));
        break;
    case 2:
        Label1->SetFontItalic(false);
        V.TopExtra = 0;
        Label1->SetCaption(QStringLiteral("Как?!"));
        Timer2->SetInterval(1000);
        break;
    case 3:
        Label1->SetCaption(QStringLiteral("На ВСЕ подряд?!"));
        Timer2->SetInterval(2000);
        break;
    case 4:
        Label1->SetFontItalic(true);
        V.TopExtra = 2000;
        Label1->SetCaption(QStringLiteral("А вдруг что интересное пропустишь?"));
        Timer2->SetInterval(3000);
        break;
    case 5:
        Label1->SetFontItalic(false);
        Label1->SetFontBold(true);
        Label1->SetForeColor(QColor(255, 0, 255));
        V.TopExtra = 1000;
        Label1->SetCaption(QStringLiteral("Пейте ПИВО "));
        V.SizeBase = 24;
        Timer2->SetInterval(4000);
        break;
    // Bold type and TopExtra 1000 carry over from step 5.
    case 6:
        V.SizeBase = 16;
        Label1->SetForeColor(QColor(0, 255, 255));
        Label1->SetCaption(QStringLiteral("и с головой будет совсем плохо"));
        Timer2->SetInterval(7000);
        break;
    case 7:
        Unload();
        break;
    default:
        break;
    }
}
