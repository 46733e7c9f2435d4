/*
 * Builds the About window and decides when a double-click on Label2 may open the MyMind
 * advertisement. The constructor places the controls and wires Label2 and Timer1 to their
 * handlers. Form_Load then zeroes the click count and tests the year, so it has to run before the
 * first double-click is counted. Timer1 arms the advertisement, and Label2_DblClick checks count,
 * year and arming together. All three values sit in the shared Params, not in the window, so the
 * arming outlives one opening until MyMind clears it as it loads.
 */
#include "app/About.h"

#include "app/MyMind.h"
#include "forms/Faces.h"
#include "model/Module1.h"

#include <QDate>
#include <QStringList>

using forms::Align;
using forms::FontSpec;
using forms::Label;
using forms::Line;
using namespace Module1;

// Held as a replaceable function because Form_Load compares the result with a fixed year. It must
// not be left empty: calling an empty std::function throws std::bad_function_call.
std::function<int()> About::CurrentYear = [] { return QDate::currentDate().year(); };

QString About::PurposeText()
{
    // The entries are narrow strings that fromUtf8 decodes, so they have to be compiled as UTF-8.
    // The leading blanks do the centring and indenting, and therefore depend on the width of a
    // blank in Text1's font.
    static const char *const lines[] = {
        "                                                                 Назначение",
        "           Модуль предназначен для использования в учебном процессе,в том числе ",
        "     при дистанционном обучении, при освоении  прикладных  электротехнических",
        "     дисциплин студентами широкого круга специальностей.",
        " ",
        "                                                    Сведения о конфигурации",
        "           Эффективная    работа   с   модулем   предполагает   наличие   следующей ",
        "    минимальной кофигурации аппаратных ресурсов персонального компьютера:",
        "               -   486DX4-100МГц",
        "               -   8 Мб  ОЗУ",
        "",
        "           Операционная система:",
        "               -  MS Windows 95 или MS Windows 98",
        "           ",
        "           Настройки операционной системы:",
        "                - Рабочий стол:             не менее 800 на 600 точек",
        "                - Цветовая палитра:     не менее 256 цветов",
        "                - Размер шрифта:         Мелкий шрифт",
    };
    QString text;
    // Each entry gets its own line end, the last one included, so the empty entry and those made
    // of blanks come out as blank lines.
    for (const char *line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

About::About(QWidget *parent) : OkForm(parent)
{
    SetCaption(QStringLiteral("О программе..."));
    SetClientSize(8415, 7815);
    SetClientPosition(1770, 690);

    const QColor yellow(255, 255, 0);

    // The banner and its corner dots, with the organisations' names in front.
    Image1 = new forms::Picture(this, 120, 120, 8175, 2175,
                                QPixmap(QStringLiteral(":/about_banner.png")));
    // The image is scaled to the 8175 by 2175 area, so the dots and labels placed over it keep
    // their positions whatever the pixel size of the file.
    Image1->SetStretch(true);
    // The index selects both the slot in Image2 and the resource name, so dot(3, ...) loads
    // about_dot3.png. The numbers run anticlockwise from the top left: 0, 1 at the bottom left, 2
    // at the bottom right, 3 at the top right.
    const auto dot = [&](int index, float left, float top) {
        Image2[index] = new forms::Picture(this, left, top, 105, 105,
                                           QPixmap(QStringLiteral(":/about_dot%1.png").arg(index)));
    };
    dot(0, 240, 240);
    dot(3, 8040, 240);
    dot(1, 240, 2040);
    dot(2, 8040, 2040);

    const auto bannerLabel = [&](float left, float top, float width, float height,
                                 const QString &text, const FontSpec &font) {
        auto *l = new Label(this, left, top, width, height, text, font, Align::Center);
        // Without this the label's own background would cover the banner behind it.
        l->SetTransparent(true);
        l->SetForeColor(yellow);
        return l;
    };
    Label3 = bannerLabel(600, 240, 7215, 615, QStringLiteral(" Тальвер"), forms::kSans975Bold);
    Label10 = bannerLabel(120, 840, 8175, 375, QStringLiteral("Дельтарин"), forms::kSans975Bold);
    Label14 = bannerLabel(120, 1200, 8175, 495, QStringLiteral("Ормикон"), forms::kSans18);
    Label15 = bannerLabel(1080, 1800, 6255, 375, QStringLiteral("( Ормикон Тальвер-Дельтарин )"),
                          forms::kSans135);

    Label11 = new Label(this, 1320, 2520, 5775, 255,
                        QStringLiteral("Лабораторно-исследовательский модуль"), forms::kSans975Bold,
                        Align::Center);
    Label12 = new Label(this, 1320, 2880, 5775, 495, QStringLiteral("   Велмарис"),
                        forms::kSans975BoldItalic, Align::Center);
    Label1 =
        new Label(this, 960, 3600, 5775, 255, QStringLiteral("Разработал:  студент группы ЭТ-11"),
                  forms::kSans825Bold, Align::Left);
    Label2 = new Label(this, 1320, 3840, 3975, 255, QStringLiteral("Автор учебного модуля"),
                       forms::DefaultFontSpec(), Align::Left);
    Label2->DblClick = [this] { Label2_DblClick(); };
    Label7 = new Label(this, 960, 4080, 1815, 255, QStringLiteral("Руководители:"),
                       forms::kSans825Bold, Align::Left);
    Label8 = new Label(this, 1320, 4320, 6255, 255,
                       QStringLiteral("доцент,  к.т.н.     руководитель разработки"),
                       forms::DefaultFontSpec(), Align::Left);
    Label9 = new Label(this, 1320, 4560, 6255, 255,
                       QStringLiteral("доцент,  к.т.н.     научный консультант"),
                       forms::DefaultFontSpec(), Align::Left);

    Text1 = new forms::TextArea(this, 840, 5160, 6735, 1455);
    // Locked against typing only; the text is still set from code below.
    Text1->SetLocked(true);
    Text1->SetBackColor(QColor(192, 192, 192));
    Text1->SetForeColor(QColor(0, 0, 0));
    Text1->SetText(PurposeText());

    MakeOk(3600, 6960, 1215, 375, forms::kSans12Bold);

    Label13 = new Label(this, 3120, 7440, 2295, 255, QStringLiteral("© Авторы модуля, 2000"),
                        forms::DefaultFontSpec(), Align::Left);

    // Every line lies in front of the labels it touches.
    const QColor light(224, 224, 224), dark(64, 64, 64);
    // Light lines along the top and left and dark ones along the right and bottom give the banner
    // a raised edge. All four share the corners 120, 120 and 8280, 2280, so they have to move
    // together.
    Line11 = new Line(this, 120, 120, 8280, 120, light);
    Line9 = new Line(this, 120, 120, 120, 2280, light);
    Line10 = new Line(this, 8280, 120, 8280, 2280, dark);
    Line8 = new Line(this, 120, 2280, 8280, 2280, dark);
    Line5 = new Line(this, 1800, 2760, 6600, 2760);
    Line1 = new Line(this, 720, 3480, 7680, 3480);
    // Line2 and Line3 underline the headings in Label1 and Label7. Each runs 15 units inside the
    // label's box (3600 + 255 = 3855 against 3840), which is why it must not lie behind the label.
    Line2 = new Line(this, 960, 3840, 2040, 3840);
    Line3 = new Line(this, 960, 4320, 2280, 4320);
    Line12 = new Line(this, 720, 4920, 7680, 4920);
    Line4 = new Line(this, 720, 6840, 7680, 6840);
    // Line6 and Line7 are both 1920 long and flank Label13 at about half its height: 7440 + 255 /
    // 2 is roughly 7567.
    Line6 = new Line(this, 3000, 7560, 1080, 7560);
    Line7 = new Line(this, 5400, 7560, 7320, 7560);

    Timer1 = new forms::Timer(this, 15000);
    Timer1->Tick = [this] { Timer1_Timer(); };

    // Both widgets must exist by now, so this follows MakeOk and the creation of Text1.
    setTabOrder(Command1, Text1);
    Command1->setFocus();
}

void About::Form_Load()
{
    // EggArmed is deliberately not touched by this reset: once Timer1 has armed it, a later
    // opening starts armed. The year is read once per load, and 2000 itself does not qualify while
    // 2001 does.
    Params.EggClicks = 0;
    Params.EggDateOk = CurrentYear() > 2000 ? True : False;
}

void About::Label2_DblClick()
{
    // The count is a byte: it stays at its top rather than wrapping round to 0,
    // which would let the 263rd double-click open the advertisement again.
    if (Params.EggClicks < 255)
        ++Params.EggClicks;
    // The test is for exactly 7. If the seventh double-click comes before the arming, the eighth
    // makes the count 8 and nothing opens until Form_Load has set it back to 0.
    if (Params.EggClicks == 7 && Params.EggDateOk && Params.EggArmed) {
        // The advertisement closes this window as it loads: it stands over
        // the window that this one stands over.
        forms::OpenModal<MyMind>(parentWidget(), this);
    }
}

void About::Timer1_Timer()
{
    // Further ticks change nothing, since only MyMind::Form_Load sets this back to False.
    Params.EggArmed = True;
}
