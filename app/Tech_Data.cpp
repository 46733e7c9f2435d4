/*
 * Shows the eight rated values of the transformer and writes edited ones back to Params. The table
 * kRows ties each box to its label, its field and its permitted range, and loading, locking,
 * checking and storing all go through it. Form_Load fills the boxes and locks them unless the type
 * is the arbitrary one. Command1_Click checks every row, then stores them all and calls
 * CalcLimits, or hands the first bad row to Refuse and keeps the window open.
 */
#include "app/Tech_Data.h"

#include "forms/Faces.h"
#include "model/Module1.h"

#include <QLocale>
#include <QMessageBox>
#include <cmath>

using forms::kSans12Bold;
using forms::kSans975Bold;
using forms::kSerif18;
using forms::kSerif825;
using namespace Module1;

namespace
{

// Beyond 1E+07 the limits and the meter model leave the range of doubles;
// below 1E-07 a datum that they divide by is (practically) zero.
constexpr Tech_Data::Bounds kAnyValue{.least = 0, .most = 1E+07};
constexpr Tech_Data::Bounds kNonZeroValue{.least = 1E-07, .most = 1E+07};

// One row of the dialog: its box, its row label, the datum it edits, the
// values it takes.
struct Row {
    // Pointers to members let the table be a compile-time constant without a window; a row becomes
    // usable through this->*row.box and Params.*row.field.
    forms::TextBox *Tech_Data::*box;
    forms::Label *Tech_Data::*label;
    double TransformerParams::*field;
    Tech_Data::Bounds bounds;
};

// A zero in U1h, I2h, w2 or uk makes the bench and the charts divide by zero.
constexpr Row kRows[] = {
    {&Tech_Data::U1ht, &Tech_Data::Label6, &TransformerParams::U1h, kNonZeroValue},
    {&Tech_Data::frt, &Tech_Data::Label2, &TransformerParams::fr, kAnyValue},
    {&Tech_Data::I1ht, &Tech_Data::Label3, &TransformerParams::I1h, kAnyValue},
    {&Tech_Data::I2ht, &Tech_Data::Label4, &TransformerParams::I2h, kNonZeroValue},
    {&Tech_Data::w1t, &Tech_Data::Label1, &TransformerParams::w1, kAnyValue},
    {&Tech_Data::w2t, &Tech_Data::Label13, &TransformerParams::w2, kNonZeroValue},
    {&Tech_Data::U2xxt, &Tech_Data::Label9, &TransformerParams::U2xx, kAnyValue},
    {&Tech_Data::ukt, &Tech_Data::Label10, &TransformerParams::uk, kNonZeroValue},
};
// Boxes() is declared to return exactly 8 pointers, so adding or removing a row stops the build
// until that size is changed as well.
constexpr std::size_t kRowCount = std::size(kRows);

// A bound as the refusal writes it: 1E+07, 1E-07.
QString BoundText(double bound)
{
    // The shortest form drops needless digits, so the bound reads as 1E+07 and not 1.000000E+07.
    return QString::number(bound, 'E', QLocale::FloatingPointShortest);
}

} // namespace

Tech_Data::Tech_Data(QWidget *parent) : Form(parent)
{
    SetCaption(QStringLiteral("Технические данные исследуемого трансформатора (справочные)"));
    SetClientSize(9330, 4830);
    SetClientPosition(1530, 1965);

    // The boxes keep the window's default font; most of them are white with black text.
    auto box = [this](float top, bool white) {
        auto *b = new forms::TextBox(this, 6960, top, 1215, 285);
        if (white) {
            QPalette p = b->palette();
            p.setColor(QPalette::Base, QColor(255, 255, 255));
            p.setColor(QPalette::Text, QColor(0, 0, 0));
            b->setPalette(p);
        }
        return b;
    };
    const forms::FontSpec plain = forms::DefaultFontSpec();

    Label6 = new forms::Label(this, 2040, 240, 4095, 255,
                              QStringLiteral(" Номинальное напряжение питания"), kSans975Bold);
    // A symbol is built from two labels: the letter in the large serif font and its index in a
    // small one, set lower and to the right, here by 240 each way. The rows below repeat the
    // pattern with their own offsets.
    Label23 = new forms::Label(this, 6240, 120, 255, 375, QStringLiteral("U"), kSerif18);
    Label24 = new forms::Label(this, 6480, 360, 255, 255, QStringLiteral("1Н"), kSerif825);
    U1ht = box(240, true);
    Label12 = new forms::Label(this, 8400, 240, 615, 255, QStringLiteral("В"), kSans975Bold);

    Label2 = new forms::Label(this, 2040, 720, 4095, 255,
                              QStringLiteral("      Частота питающего напряжения"), kSans975Bold);
    Label27 = new forms::Label(this, 6240, 600, 255, 375, QStringLiteral("f"), kSerif18);
    frt = box(720, true);
    Label14 = new forms::Label(this, 8400, 720, 615, 255, QStringLiteral("Гц"), kSans975Bold);

    Label3 = new forms::Label(this, 1680, 1200, 4455, 255,
                              QStringLiteral(" Номинальный ток первичной обмотки"), kSans975Bold);
    Label5 = new forms::Label(this, 6240, 1080, 255, 375, QStringLiteral("I"), kSerif18);
    Label11 = new forms::Label(this, 6360, 1320, 255, 255, QStringLiteral("1Н"), kSerif825);
    I1ht = box(1200, true);
    Label15 = new forms::Label(this, 8400, 1200, 615, 255, QStringLiteral("А"), kSans975Bold);

    Label4 = new forms::Label(this, 1680, 1680, 4455, 255,
                              QStringLiteral(" Номинальный ток вторичной обмотки"), kSans975Bold);
    Label34 = new forms::Label(this, 6240, 1560, 255, 375, QStringLiteral("I"), kSerif18);
    Label35 = new forms::Label(this, 6360, 1800, 375, 255, QStringLiteral("2Н"), kSerif825);
    I2ht = box(1680, true);
    Label42 = new forms::Label(this, 8400, 1680, 615, 255, QStringLiteral("А"), kSans975Bold);

    Label1 = new forms::Label(this, 1920, 2160, 4215, 255,
                              QStringLiteral("    Число витков первичной обмотки"), kSans975Bold);
    Label30 = new forms::Label(this, 6240, 2040, 255, 375, QStringLiteral("w"), kSerif18);
    Label31 = new forms::Label(this, 6480, 2280, 255, 255, QStringLiteral("1"), kSerif825);
    w1t = box(2160, false);

    Label13 = new forms::Label(this, 1920, 2640, 4215, 255,
                               QStringLiteral("    Число витков вторичной обмотки"), kSans975Bold);
    Label25 = new forms::Label(this, 6240, 2520, 255, 495, QStringLiteral("w"), kSerif18);
    Label26 = new forms::Label(this, 6480, 2760, 255, 255, QStringLiteral("2"), kSerif825);
    w2t = box(2640, false);

    Label9 = new forms::Label(this, 120, 3120, 6015, 255,
                              QStringLiteral(" Напряжение холостого хода на вторичной обмотке "),
                              kSans975Bold);
    Label38 = new forms::Label(this, 6240, 3000, 375, 375, QStringLiteral("U"), kSerif18);
    Label39 = new forms::Label(this, 6480, 3240, 375, 255, QStringLiteral("2ХХ"), kSerif825);
    U2xxt = box(3120, true);
    Label19 = new forms::Label(this, 8400, 3120, 615, 255, QStringLiteral("В"), kSans975Bold);

    Label10 =
        new forms::Label(this, 1680, 3600, 4455, 255,
                         QStringLiteral("      Напряжение короткого замыкания"), kSans975Bold);
    Label29 = new forms::Label(this, 6240, 3480, 255, 375, QStringLiteral("u"), kSerif18);
    Label41 = new forms::Label(this, 6480, 3720, 255, 255, QStringLiteral("К%"), plain);
    ukt = box(3600, true);
    Label20 = new forms::Label(this, 8400, 3600, 615, 255, QStringLiteral("%"), kSans975Bold);

    Line1 = new forms::Line(this, 120, 4080, 8640, 4080);
    Label21 = new forms::Label(this, 960, 4320, 3615, 255,
                               QStringLiteral("Текущий тип трансформатора:"), kSans975Bold);
    Label21->SetAlignment(forms::Align::Center);
    // Empty until Form_Load puts in the name of the current type.
    Label22 = new forms::Label(this, 4680, 4320, 1935, 255, {}, kSans975Bold);
    Command1 = new forms::CommandButton(this, 6960, 4320, 1455, 375, QStringLiteral("OK"));
    Command1->SetFont(kSans12Bold);

    // The turn counts come last in the focus order.
    QWidget *const order[] = {U1ht, frt, I1ht, I2ht, U2xxt, ukt, Command1, w1t, w2t};
    // setTabOrder links one pair at a time, so the nine widgets need eight calls, made from first
    // to last. The bound i + 1 keeps order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    U1ht->setFocus();

    Command1->Click = [this] { Command1_Click(); };
}

bool Tech_Data::Bounds::Takes(double value) const
{
    // Only the size counts, not the sign: with kNonZeroValue, -220 passes and 0 fails, while
    // kAnyValue takes both. The limits themselves are accepted, and NaN and infinities are
    // refused.
    const double magnitude = std::fabs(value);
    return std::isfinite(value) && magnitude >= least && magnitude <= most;
}

QString Tech_Data::Bounds::RuleText() const
{
    QString text = QStringLiteral("Значение должно быть по модулю ");
    // A lower limit of 0 excludes nothing, so the sentence then names the upper limit alone.
    if (least > 0)
        text += QStringLiteral("не меньше ") + BoundText(least) + QStringLiteral(" и ");
    return text + QStringLiteral("не больше ") + BoundText(most) + QStringLiteral(".");
}

const Tech_Data::Bounds &Tech_Data::RowBounds(std::size_t row)
{
    // The index is not checked; it must be below kRowCount and follows the order of kRows.
    return kRows[row].bounds;
}

std::array<forms::TextBox *, 8> Tech_Data::Boxes() const
{
    // The result has the order of kRows, so index i means the same row here, in RowBounds and in
    // Refuse.
    std::array<forms::TextBox *, kRowCount> boxes{};
    for (std::size_t i = 0; i < kRowCount; ++i)
        boxes[i] = this->*kRows[i].box;
    return boxes;
}

void Tech_Data::Form_Load()
{
    // Needs to be a named variable because LockFields takes a non-const reference, which cannot
    // bind to a temporary.
    std::int16_t locked = Params.TypeCode != TypeArbitrary ? True : False;
    LockFields(locked);
    Label22->SetCaption(QString::fromStdString(Params.TypeName));
    for (const Row &row : kRows)
        (this->*row.box)->SetText(QString::fromStdString(FormatNum(Params.*row.field)));
}

void Tech_Data::LockFields(std::int16_t &Locked)
{
    // Any value other than False locks the boxes.
    for (forms::TextBox *b : Boxes())
        b->SetLocked(Locked != False);
}

void Tech_Data::Command1_Click()
{
    // Every value is checked before any is stored, so a refusal changes nothing.
    std::array<double, kRowCount> values{};
    for (std::size_t i = 0; i < kRowCount; ++i) {
        // The boxes are read whether locked or not, so OK on a built-in type also goes through the
        // check and the storing.
        values[i] = LeadingNumber((this->*kRows[i].box)->Text().toStdString());
        // The first failing row in table order ends the check, so the user hears of one bad value
        // at a time.
        if (!kRows[i].bounds.Takes(values[i])) {
            Refuse(i);
            return;
        }
    }
    for (std::size_t i = 0; i < kRowCount; ++i)
        Params.*kRows[i].field = values[i];
    // Must follow the loop above, so that it runs with the complete new set in Params and not with
    // a mixture of old and new values.
    CalcLimits();
    Unload();
}

void Tech_Data::Refuse(std::size_t row)
{
    // The row captions carry leading blanks for layout, which trimmed() removes. For frt the
    // message starts with "Частота питающего напряжения: недопустимое значение." and the range
    // goes on the next line.
    const QString text = (this->*kRows[row].label)->Caption().trimmed() +
                         QStringLiteral(": недопустимое значение.\n") +
                         kRows[row].bounds.RuleText();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Неправильно заданы параметры!"), text,
                    QMessageBox::Ok, this);
    // Blocks until the warning is dismissed, so the focus and selection set below are not
    // disturbed by its opening.
    box.exec();
    // The window may get its activation back only later, so the box that had
    // the focus before the warning would keep its selection: clear it here.
    forms::TextBox *refused = this->*kRows[row].box;
    // The refused box is left out, because its whole text is selected next so that typing replaces
    // the bad value.
    for (forms::TextBox *b : Boxes())
        if (b != refused)
            b->deselect();
    refused->setFocus();
    refused->selectAll();
}
