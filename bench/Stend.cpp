/*
 * Lets the user drag two levers and a knob over a panel picture, type a voltage and read the
 * resulting voltages, currents and powers from labels. Pointer moves pass through grab, move and
 * drop steps that share their state in the static V. A snapped lever picks the mode through
 * SetMode; SetMode, an accepted voltage and, under load, the knob end in UpdateMeters, which shows
 * the model's values with a small random error. Form_Load has to run before any dragging, because
 * it fills the areas that the pointer is tested against.
 */
#include "bench/Stend.h"

#include "bench/Err_U.h"
#include "bench/Err_Uz.h"
#include "forms/Faces.h"
#include "forms/Locale.h"
#include "model/Module1.h"

#include <QEvent>
#include <QPixmap>
#include <cmath>

using namespace Module1;
using forms::kSans825Bold;
using forms::kSans975Bold;
using forms::Label;

// Shared by all windows of the class and zero at first. An area of zero size holds no point for
// InsideOpen, so nothing can be grabbed before Form_Load.
Stend::Vars Stend::V;

namespace
{

// Strictly inside a rectangle (its bounds lie outside).
bool InsideOpen(float X, float Y, std::int16_t left, std::int16_t right, std::int16_t top,
                std::int16_t bottom)
{
    return top < Y && Y < bottom && left < X && X < right;
}

// Outside a rectangle whose bounds belong to it.
bool OutsideClosed(float X, float Y, std::int16_t left, std::int16_t right, std::int16_t top,
                   std::int16_t bottom)
{
    // Not the exact opposite of InsideOpen: a point on a bound is neither inside nor outside. A
    // dragged lever with the pointer at Y = 5450 therefore neither moves nor snaps.
    return X < left || X > right || Y < top || Y > bottom;
}

// Inside lever i's move area, the slot it slides along (bounds outside).
bool InsideMoveArea(int i, float X, float Y)
{
    const Stend::Vars &v = Stend::V;
    return InsideOpen(X, Y, v.LeverLeft[i], v.LeverRight[i], v.LeverBandTop[i],
                      v.LeverBandBottom[i]);
}

// Outside lever i's keep area: its move area, the bounds belonging to it.
bool OutsideKeepArea(int i, float X, float Y)
{
    const Stend::Vars &v = Stend::V;
    return OutsideClosed(X, Y, v.LeverLeft[i], v.LeverRight[i], v.LeverBandTop[i],
                         v.LeverBandBottom[i]);
}

// The model's texts are UTF-8.
QString FromUtf8(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

Stend::Stend(QWidget *parent) : forms::OkForm(parent)
{
    SetCaption(QStringLiteral("Стенд для исследования параметров и характеристик трансформатора"));
    SetClientSize(11550, 7635);
    SetClientPosition(255, 705);

    Image1 =
        new forms::Picture(this, 480, 360, 10590, 6375, QPixmap(QStringLiteral(":/panel.png")));
    // Moves without a button reach the handler too.
    Image1->setMouseTracking(true);
    Image1->MouseMove = [this](short b, short s, float x, float y) {
        Image1_MouseMove(b, s, x, y);
    };
    Image1->MouseUp = [this](short b, short s, float x, float y) { Image1_MouseUp(b, s, x, y); };

    Line2 = new forms::Line(this, 480, 360, 11040, 360);
    Line3 = new forms::Line(this, 11040, 360, 11040, 6720, QColor(255, 255, 255));
    Line4 = new forms::Line(this, 480, 360, 480, 6720);
    Line1 = new forms::Line(this, 480, 6720, 11040, 6720, QColor(255, 255, 255));

    // The knob and the levers let the pointer through to the panel beneath.
    Image2 = new forms::Picture(this, 9300, 5580, 285, 360, QPixmap(QStringLiteral(":/knob.png")));
    Image2->SetPointerThrough(true);
    const QPixmap lever(QStringLiteral(":/lever.png"));
    Image3[0] = new forms::Picture(this, 5235, 5740, 270, 135, lever);
    Image3[1] = new forms::Picture(this, 6885, 5740, 270, 135, lever);
    for (forms::Picture *p : Image3)
        p->SetPointerThrough(true);

    const auto centre = forms::Align::Center;
    Label10 = new Label(this, 1230, 1200, 495, 255, QStringLiteral("220"), kSans825Bold, centre);
    Label11 = new Label(this, 1970, 1200, 495, 255, QStringLiteral("50"), kSans825Bold, centre);
    Label1 = new Label(this, 5400, 1080, 1095, 255, QStringLiteral("Label1"), kSans825Bold, centre);
    Label3 = new Label(this, 7200, 1080, 1095, 255, QStringLiteral("Label3"), kSans825Bold, centre);
    Label4 = new Label(this, 9000, 1080, 1095, 255, QStringLiteral("Label4"), kSans825Bold, centre);
    Label5 = new Label(this, 5400, 3720, 1095, 255, QStringLiteral("Label5"), kSans825Bold, centre);
    Label7 = new Label(this, 7200, 3720, 1095, 255, QStringLiteral("Label7"), kSans825Bold, centre);
    Label8 = new Label(this, 9000, 3720, 1095, 255, QStringLiteral("Label8"), kSans825Bold, centre);
    Label2 = new Label(this, 840, 6960, 4695, 255,
                       QStringLiteral("Текущий режим работы трансформатора:"), kSans975Bold,
                       forms::Align::Left);
    Label6 = new Label(this, 5640, 6960, 3135, 255, QStringLiteral("Холостой ход"), kSans975Bold,
                       forms::Align::Left);
    Label9 = new Label(this, 8280, 6050, 975, 255, QStringLiteral("Label9"),
                       forms::DefaultFontSpec(), centre);

    Line7 = new forms::Line(this, 6870, 6060, 7130, 6060, QColor(255, 0, 0), 2);
    Line5 = new forms::Line(this, 5240, 6060, 5500, 6060, QColor(255, 0, 0), 2);

    // Created in the focus order: the button first, then the box.
    MakeOk(9000, 6960, 1215, 495, kSans975Bold)->installEventFilter(this);

    Text1 = new forms::TextBox(this, 3720, 1200, 615, 285);
    Text1->SetFont(kSans825Bold);
    Text1->KeyPress = [this](short &k) { Text1_KeyPress(k); };
    // Disabling the box while it has the focus (the change to mode 3) moves
    // the focus on, but that is no loss of focus of the box.
    Text1->LostFocus = [this] {
        if (Text1->isEnabled())
            Text1_LostFocus();
    };

    // With the focus on the button, the box is not checked until the user has entered it.
    Command1->setFocus();
}

Stend::~Stend()
{
    // Nothing of the window may run while its controls go away.
    Text1->LostFocus = nullptr;
    Text1->KeyPress = nullptr;
    Image1->MouseMove = nullptr;
    Image1->MouseUp = nullptr;
}

void Stend::Form_Load()
{
    V.CheckOnLeave = True;
    V.ShortLeverTop = kLeverOff;
    V.LoadLeverTop = kLeverOff;
    V.KnobMinX = 7800;
    V.KnobMaxX = 9000;
    // Pointer heights from 5200 to 5450 put a lever's top between about 5493 and 5742 (see
    // MoveLever), which just covers kLeverOn (5498) and kLeverOff (5738).
    for (int i = 0; i < 2; ++i) {
        V.LeverBandTop[i] = 5200;
        V.LeverBandBottom[i] = 5450;
    }
    // Pointer positions count from the panel's corner, so its offset is taken off: 5580 - 360
    // gives a knob top of 5220 and, with a height of 360, a bottom of 5580.
    V.KnobTop = RoundInt16(double(Image2->Top()) - Image1->Top());
    V.KnobBottom = RoundInt16(double(V.KnobTop) + Image2->Height());
    for (int i = 0; i < 2; ++i) {
        V.LeverLeft[i] = RoundInt16(double(Image3[i]->Left()) - Image1->Left());
        V.LeverRight[i] = RoundInt16(double(V.LeverLeft[i]) + Image3[i]->Width());
    }
    const char32_t point = forms::DecimalSeparator();
    Label10->SetCaption(FromUtf8(LocaleNumText(Params.U1h, point)));
    Label11->SetCaption(FromUtf8(LocaleNumText(Params.fr, point)));
    SetMode(ModeNoLoad);
    ShowContacts();
    // The knob starts at the right end of its travel, and this matches what MoveKnob shows there:
    // with RhMin = 2.5, Floor(12.5) - 1 = 11, and MoveKnob's 11.5 is shown as 11.
    Params.Rh = Floor(5 * Params.RhMin) - 1;
    Label9->SetCaption(FromUtf8(FormatNum(Params.Rh)) + QStringLiteral(" Ом"));
}

void Stend::ShowContacts()
{
    // Exact comparison: a line shows only for a lever standing at kLeverOn, so callers snap the
    // tops first. MoveLever does not call this, so a lever's line keeps its state while the lever
    // alone is being dragged.
    Line5->SetVisible(V.ShortLeverTop == kLeverOn);
    Line7->SetVisible(V.LoadLeverTop == kLeverOn);
}

bool Stend::eventFilter(QObject *watched, QEvent *event)
{
    // A press on "OK" that took the focus from a box holding a refused value
    // found the focus given back to the box: it does not press the button.
    if (watched == Command1 && event->type() == QEvent::MouseButtonPress) {
        // The flag alone is not enough. It can stay set from an earlier refusal when load mode
        // disables the box, since no check runs then; the focus is on the button in that case and
        // the press goes through.
        const bool refused = refusedOnLeave_ && focusWidget() != Command1;
        refusedOnLeave_ = false;
        if (refused)
            return true;
    }
    return forms::OkForm::eventFilter(watched, event);
}

// ---- Dragging -----------------------------------------------------------------

void Stend::Image1_MouseMove(short Button, short, float X, float Y)
{
    // Taken before anything moves, so GrabAt compares the pointer with where the controls stand at
    // the start of this event.
    RefreshDragExtents();
    if (Button != 1)
        return;
    GrabAt(X, Y);
    // DropLeft is reached only when nothing moved. If the pointer jumps from one lever onto the
    // other, the second moves and the first stays dragged, unsnapped, until a later move or the
    // release.
    if (MoveDragged(X, Y))
        return;
    DropLeft(X, Y);
}

void Stend::RefreshDragExtents()
{
    V.KnobLeft = RoundInt16(double(Image2->Left()) - Image1->Left());
    V.KnobRight = RoundInt16(double(V.KnobLeft) + Image2->Width());
    for (int i = 0; i < 2; ++i) {
        V.LeverTop[i] = RoundInt16(double(Image3[i]->Top()) - Image1->Top());
        V.LeverBottom[i] = RoundInt16(double(V.LeverTop[i]) + Image3[i]->Height());
    }
}

void Stend::GrabAt(float X, float Y)
{
    // Grabbing needs no press on the control: any move with the button held that falls on it sets
    // the flag. One sweep can thus grab several, and each flag lasts until its drop or the
    // release.
    for (int i = 0; i < 2; ++i)
        if (InsideOpen(X, Y, V.LeverLeft[i], V.LeverRight[i], V.LeverTop[i], V.LeverBottom[i]))
            V.LeverDragged[i] = True;
    if (InsideOpen(X, Y, V.KnobLeft, V.KnobRight, V.KnobTop, V.KnobBottom))
        V.KnobDragged = True;
}

bool Stend::MoveDragged(float X, float Y)
{
    // At most one object moves per event.
    for (int i = 0; i < 2; ++i) {
        // Both tests are needed: the flag keeps a lever still when the pointer is in its slot
        // without having touched it, and the area keeps the lever from following beyond the slot.
        if (V.LeverDragged[i] && InsideMoveArea(i, X, Y)) {
            MoveLever(i, Y);
            return true;
        }
    }
    if (V.KnobDragged && InsideOpen(X, Y, V.KnobMinX, V.KnobMaxX, V.KnobTop, V.KnobBottom)) {
        MoveKnob(X);
        return true;
    }
    return false;
}

void Stend::MoveLever(int i, float Y)
{
    std::int16_t &top = i == 0 ? V.ShortLeverTop : V.LoadLeverTop;
    // Centres the lever on the pointer and turns the panel's Y into window twips: with the panel
    // at 360 and a lever height of 135, Y = 5300.5 gives 360 - 67.5 + 5300.5 = 5593.
    top = RoundInt16(double(Image1->Top()) - double(Image3[i]->Height()) / 2 + Y);
    Image3[i]->SetTop(top);
}

void Stend::MoveKnob(float X)
{
    V.KnobX = RoundInt16(X);
    Image2->SetLeft(Image1->Left() - Image2->Width() / 2 + float(V.KnobX));
    const std::int16_t travel = static_cast<std::int16_t>(V.KnobMaxX - V.KnobMinX);
    const std::int16_t offset = static_cast<std::int16_t>(V.KnobX - V.KnobMinX);
    // Runs from RhMin - 1 at the left end to 5 * RhMin - 1 at the right. At X = 8400 the offset is
    // 600 of 1200, so the load is 2 * RhMin + RhMin - 1. The label shows it rounded down, while
    // Params.Rh keeps the fraction.
    Params.Rh = (double(offset) / double(travel) * 4) * Params.RhMin + Params.RhMin - 1;
    Label9->SetCaption(FromUtf8(FormatNum(Floor(Params.Rh))) + QStringLiteral(" Ом"));
    // The other modes do not use Params.Rh; updating there would only draw new random errors for
    // unchanged values.
    if (Params.Mode == ModeLoad)
        UpdateMeters();
}

void Stend::DropLeft(float X, float Y)
{
    // A dragged lever that the pointer has left snaps where it stands.
    // Unlike the release, a drop leaves the other lever unsnapped: it may still be dragged.
    // A knob that leaves its band only stops: it moves no switch, so no mode is selected.
    if (V.LeverDragged[0] && OutsideKeepArea(0, X, Y))
        DropShortLever();
    if (V.LeverDragged[1] && OutsideKeepArea(1, X, Y))
        DropLoadLever();
    // Only leaving upwards or downwards ends the knob's drag. Past the left or right end it stays
    // grabbed and moves again once the pointer is back in range.
    if (Y < V.KnobTop || Y > V.KnobBottom)
        V.KnobDragged = False;
}

void Stend::DropShortLever()
{
    V.LeverDragged[0] = False;
    std::uint8_t m;
    // The midpoint counts as on: a top of 5593 or 5618 snaps to kLeverOn, 5619 to kLeverOff. Short
    // circuit takes precedence, whatever the load lever's position.
    if (V.ShortLeverTop <= kLeverMid) {
        V.ShortLeverTop = kLeverOn;
        m = ModeShortCircuit;
    } else {
        V.ShortLeverTop = kLeverOff;
        // The load lever as it stands: one still dragged counts as on until it is snapped too.
        m = V.LoadLeverTop == kLeverOff ? ModeNoLoad : ModeLoad;
    }
    SetMode(m);
    Image3[0]->SetTop(V.ShortLeverTop);
    ShowContacts();
}

void Stend::DropLoadLever()
{
    V.LeverDragged[1] = False;
    const bool on = V.LoadLeverTop <= kLeverMid;
    V.LoadLeverTop = on ? kLeverOn : kLeverOff;
    // Short-circuit lever on: its mode stands; still dragged: its own drop or the release decides.
    if (V.ShortLeverTop == kLeverOff)
        SetMode(on ? ModeLoad : ModeNoLoad);
    Image3[1]->SetTop(V.LoadLeverTop);
    ShowContacts();
}

void Stend::Image1_MouseUp(short, short, float, float)
{
    // Any drag, the knob's too, ends with both levers snapped and the mode selected from them.
    if (V.LeverDragged[0] || V.LeverDragged[1] || V.KnobDragged) {
        // Without a drag this block is skipped, so a plain click on the panel keeps the typed
        // voltage, which SetMode would replace with Umax.
        if (V.ShortLeverTop <= kLeverMid) {
            V.ShortLeverTop = kLeverOn;
            SetMode(ModeShortCircuit);
        } else {
            V.ShortLeverTop = kLeverOff;
        }
        V.LoadLeverTop = V.LoadLeverTop <= kLeverMid ? kLeverOn : kLeverOff;
        // Runs SetMode only if the branch above did not, so each release selects one mode.
        if (V.ShortLeverTop == kLeverOff)
            SetMode(V.LoadLeverTop == kLeverOn ? ModeLoad : ModeNoLoad);
        Image3[0]->SetTop(V.ShortLeverTop);
        Image3[1]->SetTop(V.LoadLeverTop);
    }
    V.LeverDragged = {False, False};
    V.KnobDragged = False;
    ShowContacts();
}

// ---- Modes and meters -----------------------------------------------------------

void Stend::SetMode(std::uint8_t m)
{
    // Comes first, as Umax is read below and UpdateMeters branches on Params.Mode.
    EnterMode(m);
    static const char *const captions[] = {"", "Холостой ход", "Короткое замыкание",
                                           "Под нагрузкой"};
    Label6->SetCaption(QString::fromUtf8(m <= 3 ? captions[m] : ""));
    Params.U1 = Params.Umax;
    // Rounded down so that the text does not exceed Umax and passes CheckEntry when the box is
    // left. Setting it here starts no check; only Enter and leaving the box do.
    Text1->SetText(FromUtf8(FormatNum(Floor(Params.U1))));
    UpdateMeters();
}

double Stend::AddMeterError(short c, double x)
{
    // Spreads x evenly around its true value, by c percent each way as r goes from 0 to 1. For x =
    // 220, c = 2 and r = 0.25, a is 215.6 and b is 2.2, giving 217.8. Zero stays zero.
    const double r = Rnd();
    const double a = x - (x * c) / 100;
    const double b = ((x * c) * r) / 50;
    return a + b;
}

double Stend::TruncDigits(short n, double x)
{
    const double scale = std::pow(10.0, n);
    // Rounds towards minus infinity: with n = 3, 1.2345 becomes 1.234 but -1.2345 becomes -1.235.
    return std::floor(x * scale) / scale;
}

void Stend::ShowReading(Label *label, double v, short decimals, const char *unit)
{
    // The error goes in before the cut, so the shown number keeps to its decimals. It is drawn
    // anew on each call, so equal values may read differently.
    const double shown = TruncDigits(decimals, AddMeterError(2, v));
    label->SetCaption(FromUtf8(FormatNum(shown)) + QString::fromUtf8(unit));
}

void Stend::UpdateMeters()
{
    const TransformerParams &P = Params;
    const double U1 = P.U1;
    ShowReading(Label4, U1, 3, " В");
    InterpMagnetizing(U1);
    switch (P.Mode) {
    case ModeNoLoad: {
        // Both modes with a typed voltage must enable the box again, since load mode leaves it
        // disabled.
        Text1->setEnabled(true);
        const NoLoadReadings r = NoLoadReadingsAt(U1);
        ShowReading(Label3, r.I1, 5, " А");
        ShowReading(Label1, r.P1, 3, " Вт");
        ShowReading(Label5, r.U2, 3, " В");
        Label8->SetCaption(QStringLiteral("0 А"));
        Label7->SetCaption(QStringLiteral("0 Вт"));
        break;
    }
    case ModeShortCircuit: {
        Text1->setEnabled(true);
        const ShortCircuitReadings r = ShortCircuitReadingsAt(U1);
        ShowReading(Label3, r.I1, 5, " А");
        ShowReading(Label1, r.P1, 3, " Вт");
        Label5->SetCaption(QStringLiteral("0 В"));
        Label8->SetCaption(QStringLiteral("0 А"));
        Label7->SetCaption(QStringLiteral("0 Вт"));
        break;
    }
    case ModeLoad: {
        Text1->setEnabled(false);
        const BenchLoad b = BenchLoadAt(U1, P.Rh);
        ShowReading(Label8, b.I2, 3, " А");
        ShowReading(Label7, b.P2, 3, " Вт");
        ShowReading(Label3, b.I1, 5, " А");
        ShowReading(Label5, b.U2, 3, " В");
        ShowReading(Label1, b.P1, 3, " Вт");
        break;
    }
    default:
        break;
    }
}

// ---- Regulator voltage entry -------------------------------------------------------

void Stend::Text1_KeyPress(short &KeyAscii)
{
    if (KeyAscii == 13) {
        // Enter checks at once. A refusal opens a modal window that takes the focus from the box;
        // with the flag still True, Text1_LostFocus would check the same text again and warn
        // twice.
        V.CheckOnLeave = False;
        CheckEntry();
    }
    V.CheckOnLeave = True;
}

void Stend::Text1_LostFocus()
{
    if (V.CheckOnLeave == False)
        return;
    refusedOnLeave_ = !CheckEntry();
}

bool Stend::CheckEntry()
{
    const double v = LeadingNumber(Text1->Text().toStdString());
    // Both ends are accepted: 0 and Umax itself. Past this test, a value of at least 0 can only be
    // too high.
    if (v <= Params.Umax && v >= 0) {
        Params.U1 = v;
        UpdateMeters();
        return true;
    }
    if (v >= 0)
        ShowOverVoltage();
    else
        ShowNegativeVoltage();
    return false;
}

void Stend::ShowOverVoltage()
{
    forms::OpenModal<Err_U>(this);
    RestoreEntry();
}

void Stend::ShowNegativeVoltage()
{
    forms::OpenModal<Err_Uz>(this);
    RestoreEntry();
}

void Stend::RestoreEntry()
{
    // Params.U1 is written only on acceptance, so this brings back the last valid voltage.
    Text1->SetText(FromUtf8(FormatNum(Params.U1)));
    Text1->setFocus();
}
