// The type choice and the technical-data dialog: loading, storing, the
// refusal of values the model cannot work with, and the menu flow.
#include "app/Form1.h"
#include "app/Sel_Data.h"
#include "app/Tech_Data.h"
#include "bench/Stend.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <map>

using namespace Module1;

namespace
{

// These names stand in the same order as kFields and as Tech_Data::Boxes(), so one index picks the
// name, the text box and the model field. Index 3, for instance, is "I2ht", the fourth box and
// TransformerParams::I2h. Reordering one list alone would make a test edit one box and check the
// field of another.
const char *const kBoxNames[] = {"U1ht", "frt", "I1ht", "I2ht", "w1t", "w2t", "U2xxt", "ukt"};
double TransformerParams::*const kFields[] = {&TransformerParams::U1h,  &TransformerParams::fr,
                                              &TransformerParams::I1h,  &TransformerParams::I2h,
                                              &TransformerParams::w1,   &TransformerParams::w2,
                                              &TransformerParams::U2xx, &TransformerParams::uk};

int BoxIndex(const QString &name)
{
    // The bound 8 is the length of kBoxNames and has to follow it when a box is added or removed.
    for (int i = 0; i < 8; ++i)
        if (name == QLatin1String(kBoxNames[i]))
            return i;
    // The caller checks for -1 before using the result as an index, so a misspelt box name in a
    // data row fails the test.
    return -1;
}

// The controls that Tab reaches (or that `pick` picks), in the window's focus
// order from `start`.
QList<QWidget *> FocusOrder(QWidget *start, const std::function<bool(QWidget *)> &pick = {})
{
    // Qt links the widgets of a window into a circular focus chain that also holds those Tab
    // skips, such as labels. That is why each widget is filtered and why coming back to `start`
    // marks the end.
    QList<QWidget *> order;
    QWidget *at = start;
    do {
        // An empty std::function tests as false, so without `pick` the focus policy decides. The
        // bit test also accepts policies that combine Tab with other ways of getting focus, such
        // as Qt::StrongFocus.
        if (pick ? pick(at) : bool(at->focusPolicy() & Qt::TabFocus))
            order << at;
        // Stepping before the loop condition is tested lets `start` itself be examined first
        // without ending the walk. The limit of 20 counts the widgets kept, not the ones visited.
        at = at->nextInFocusChain();
    } while (at != start && order.size() < 20);
    return order;
}

// Everything the two dialogs could touch, compared exactly.
bool SameModel(const TransformerParams &a, const TransformerParams &b)
{
    // Values are compared with == and no tolerance, because an untouched field must come back
    // unchanged, not merely close. A NaN differs even from itself, so a model holding one is
    // reported as changed.
    for (auto f : kFields)
        if (!(a.*f == b.*f))
            return false;
    return a.TypeCode == b.TypeCode && a.TypeName == b.TypeName && a.Mode == b.Mode &&
           a.Uk == b.Uk && a.Umax == b.Umax && a.RhMin == b.RhMin && a.I2max == b.I2max &&
           a.U2h == b.U2h && a.R1 == b.R1 && a.UTab == b.UTab;
}

// What a message box opened by an action showed; the box is answered with OK.
struct ShownBox {
    // Stays false when the action opens no box; the other members then keep their initial values.
    bool appeared = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// The watch is set up before the action because a modal box holds action() until it is answered.
// The callback therefore runs inside action(), fills `shown` through the reference and presses OK,
// which lets action() return.
ShownBox RunAnsweringBox(const std::function<void()> &action)
{
    ShownBox shown;
    const testhelpers::ModalWatch watch(
        [&](QWidget *w) {
            // The cast is unchecked and relies on the Of<QMessageBox> filter handed to the watch
            // below.
            auto *box = static_cast<QMessageBox *>(w);
            shown.appeared = true;
            shown.icon = box->icon();
            shown.title = box->windowTitle();
            shown.text = box->text();
            // Clicked last, after the contents have been copied, since the click ends the box.
            // QMessageBox::button() returns null for a button the box does not have, so this
            // helper suits boxes with an OK button.
            box->button(QMessageBox::Ok)->click();
        },
        testhelpers::Of<QMessageBox>);
    action();
    return shown;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH. The tests work on
// the global Params, and those that build a dialog directly call Form_Load() themselves when they
// need its loaded state.
class TestDialogs : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test calls init() before each test and each data row. The tests write to the shared
    // Params and Sel_Data::V, and some, like selFrameCloseKeepsType, rely on the starting state
    // without selecting a type.
    void init() { testhelpers::ResetRun(); }

    // ---- Sel_Data ----------------------------------------------------------

    void selLoadSelectsCurrentType_data()
    {
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<bool>("option1");
        QTest::addColumn<bool>("option2");
        QTest::newRow("built-in") << 1 << true << false;
        QTest::newRow("arbitrary") << 0 << false << true;
        // A code that belongs to neither option is still taken over as the selection, but both
        // options stay off.
        QTest::newRow("unknown code") << 7 << false << false;
    }
    void selLoadSelectsCurrentType()
    {
        QFETCH(int, typeCode);
        QFETCH(bool, option1);
        QFETCH(bool, option2);
        Params.TypeCode = static_cast<std::uint8_t>(typeCode);
        // 99 matches none of the rows, so the comparison below proves that Form_Load() has written
        // the selection.
        Sel_Data::V.UlnoSel = 99;
        Sel_Data w;
        w.Form_Load();
        QCOMPARE(int(Sel_Data::V.UlnoSel), typeCode);
        QCOMPARE(w.Option1->Value(), option1);
        QCOMPARE(w.Option2->Value(), option2);
    }

    void selOptionsFormOneGroup()
    {
        Sel_Data w;
        w.Form_Load();
        w.show();
        testhelpers::Settle();
        QTest::mouseClick(w.Option2, Qt::LeftButton);
        QVERIFY(w.Option2->Value());
        QVERIFY(!w.Option1->Value());
        QCOMPARE(Sel_Data::V.UlnoSel, TypeArbitrary);
        QTest::mouseClick(w.Option1, Qt::LeftButton);
        QVERIFY(w.Option1->Value());
        QVERIFY(!w.Option2->Value());
        QCOMPARE(Sel_Data::V.UlnoSel, TypeBuiltIn);
        // Clicking a label does nothing.
        QTest::mouseClick(w.Label7[1], Qt::LeftButton);
        QVERIFY(w.Option1->Value());
        QCOMPARE(Sel_Data::V.UlnoSel, TypeBuiltIn);
        QCOMPARE(w.Label7[0]->Caption(), QString("ТС-31-1"));
        QCOMPARE(w.Label7[1]->Caption(), QString("Произвольный тип"));
        QCOMPARE(w.windowTitle(), QString("Выбор исследуемого трансформатора"));
        QCOMPARE(w.size(), QSize(308, 143));
        // Focus order: the two options, then "OK".
        // Tab reaches only the checked option of the group, but both options
        // stand before "OK" in the focus order.
        const auto isButton = [](QWidget *x) { return qobject_cast<QAbstractButton *>(x); };
        // The pointer returned by isButton converts to bool, so anything that is not a button
        // drops out of the list.
        QCOMPARE(FocusOrder(w.Option1, isButton),
                 QList<QWidget *>({w.Option1, w.Option2, w.Command1}));
    }

    void selOk_data()
    {
        QTest::addColumn<int>("startType");
        QTest::addColumn<int>("choose"); // 0: leave the choice, 1 or 2: click that option
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<double>("U1h"); // after "OK"; 380 was typed before the dialog
        // Going to the arbitrary type keeps the typed 380, while "OK" on the built-in type puts
        // 220 back, even if that type was already chosen.
        QTest::newRow("built-in to arbitrary") << 1 << 2 << 0 << "Произвольный" << 380.0;
        QTest::newRow("arbitrary to built-in") << 0 << 1 << 1 << "ТС-31-1" << 220.0;
        QTest::newRow("built-in unchanged reloads") << 1 << 0 << 1 << "ТС-31-1" << 220.0;
        QTest::newRow("arbitrary unchanged") << 0 << 0 << 0 << "Произвольный" << 380.0;
    }
    void selOk()
    {
        QFETCH(int, startType);
        QFETCH(int, choose);
        QFETCH(int, typeCode);
        QFETCH(QString, typeName);
        QFETCH(double, U1h);
        SelectType(static_cast<std::uint8_t>(startType));
        // Set after SelectType(), so that nothing this call writes can replace the 380 or the -1
        // below.
        Params.U1h = 380;
        Params.RhMin = -1; // a recomputation would show
        Sel_Data w;
        w.Form_Load();
        // With 0 neither option is clicked, and "OK" acts on the choice Form_Load() took from the
        // current type.
        if (choose == 1)
            w.Option1->click();
        else if (choose == 2)
            w.Option2->click();
        w.Command1->click();
        QVERIFY(w.IsUnloaded());
        QCOMPARE(int(Params.TypeCode), typeCode);
        QCOMPARE(QString::fromStdString(Params.TypeName), typeName);
        QCOMPARE(Params.U1h, U1h);
        // The -1 must survive: this dialog changes the type and its data but leaves the limits
        // alone. Recomputing them belongs to "OK" in Tech_Data.
        QCOMPARE(Params.RhMin, -1.0);
    }

    void selFrameCloseKeepsType()
    {
        Params.U1h = 380;
        const TransformerParams before = Params;
        // A failed QVERIFY inside the callback returns from the lambda only, not from the test.
        // `acted` then stays false, and the check after OpenModal stops the test.
        bool acted = false;
        testhelpers::WhenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<Sel_Data *>(w);
            QVERIFY(dialog);
            // Makes a pending choice that differs from the model, so that closing by the frame has
            // something to discard.
            dialog->Option2->click();
            acted = dialog->close();
        });
        forms::OpenModal<Sel_Data>(nullptr);
        QVERIFY(acted);
        QVERIFY(SameModel(Params, before));
    }

    // ---- Tech_Data: showing ------------------------------------------------

    void techLoad_data()
    {
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<bool>("locked");
        QTest::newRow("built-in") << 1 << "ТС-31-1" << true;
        QTest::newRow("arbitrary") << 0 << "Произвольный" << false;
    }
    void techLoad()
    {
        QFETCH(int, typeCode);
        QFETCH(QString, typeName);
        QFETCH(bool, locked);
        SelectType(static_cast<std::uint8_t>(typeCode));
        Tech_Data w;
        w.Form_Load();
        QCOMPARE(w.Label22->Caption(), typeName);
        QStringList texts;
        for (forms::TextBox *b : w.Boxes()) {
            texts << b->Text();
            QCOMPARE(b->Locked(), locked);
        }
        // The texts come in box order. These numbers are shown with a leading blank, and both
        // types start from the same eight values.
        QCOMPARE(texts,
                 QStringList({" 220", " 50", " 0.18", " 1", " 1027", " 130", " 29.8", " 12.5"}));
    }

    void techRowLabelsKeepTheirBlanks()
    {
        Tech_Data w;
        // Collected in box order. techOk trims these same captions to build the expected warning,
        // so a lost blank would show up here and not there.
        const QStringList rows = {w.Label6->Caption(), w.Label2->Caption(), w.Label3->Caption(),
                                  w.Label4->Caption(), w.Label1->Caption(), w.Label13->Caption(),
                                  w.Label9->Caption(), w.Label10->Caption()};
        QCOMPARE(
            rows,
            QStringList({" Номинальное напряжение питания", "      Частота питающего напряжения",
                         " Номинальный ток первичной обмотки", " Номинальный ток вторичной обмотки",
                         "    Число витков первичной обмотки", "    Число витков вторичной обмотки",
                         " Напряжение холостого хода на вторичной обмотке ",
                         "      Напряжение короткого замыкания"}));
        QCOMPARE(w.windowTitle(),
                 QString("Технические данные исследуемого трансформатора (справочные)"));
        QCOMPARE(w.size(), QSize(622, 322));
        QCOMPARE(w.U1ht->geometry(), QRect(464, 16, 81, 19));
        QCOMPARE(w.Command1->geometry(), QRect(464, 288, 97, 25));
    }

    void techReadOnlyBoxLooksEditableButKeepsItsText()
    {
        Tech_Data w;
        w.Form_Load();
        w.show();
        testhelpers::Settle();
        forms::TextBox *box = w.frt;
        QVERIFY(box->Locked());
        // Nothing but the lock changes between the two pictures, so any difference would come from
        // how a locked box is drawn.
        const QImage lockedLook = box->grab().toImage();
        box->SetLocked(false);
        const QImage editableLook = box->grab().toImage();
        box->SetLocked(true);
        QCOMPARE(lockedLook, editableLook);

        // A locked box still takes part in the Tab order and lets its text be selected; what it
        // refuses is typing and deleting.
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
        box->setFocus();
        QTest::keyClicks(box, "99");
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->Text(), QString(" 50"));
        box->selectAll();
        QCOMPARE(box->selectedText(), QString(" 50"));
    }

    void techOpensWithFocusInU1htAndTurnsLast()
    {
        bool focusInU1ht = false;
        QStringList order;
        Tech_Data *dialog = nullptr;
        testhelpers::WhenModal([&](QWidget *w) {
            dialog = qobject_cast<Tech_Data *>(w);
            QVERIFY(dialog);
            focusInU1ht = QApplication::focusWidget() == dialog->U1ht;
            const std::map<QWidget *, QString> names = {
                {dialog->U1ht, "U1ht"},   {dialog->frt, "frt"}, {dialog->I1ht, "I1ht"},
                {dialog->I2ht, "I2ht"},   {dialog->w1t, "w1t"}, {dialog->w2t, "w2t"},
                {dialog->U2xxt, "U2xxt"}, {dialog->ukt, "ukt"}, {dialog->Command1, "OK"}};
            // A widget missing from the map is listed by its class name, so an unexpected Tab stop
            // can be recognised in the failure output.
            for (QWidget *at : FocusOrder(dialog->U1ht))
                order << (names.count(at) ? names.at(at) : at->metaObject()->className());
            dialog->close();
        });
        forms::OpenModal<Tech_Data>(nullptr);
        QVERIFY(focusInU1ht);
        // This order differs from the box order of kBoxNames: w1t and w2t come after "OK" here but
        // stand before U2xxt there.
        QCOMPARE(order,
                 QStringList({"U1ht", "frt", "I1ht", "I2ht", "U2xxt", "ukt", "OK", "w1t", "w2t"}));
    }

    // ---- Tech_Data: "OK" -------------------------------------------------

    // One box edited in the arbitrary type: either stored as the value, or
    // refused with a warning that leaves everything as it was.
    void techOk_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // Compared only in accepted rows; in refused rows the 0.0 merely fills the column.
        QTest::addColumn<double>("stored");

        // Empty text, like text without a number, reads as 0. Whether 0 is accepted depends on the
        // box: frt takes it, ukt refuses it.
        QTest::newRow("empty frt") << "frt"
                                   << "" << false << 0.0;
        QTest::newRow("abc I1ht") << "I1ht"
                                  << "abc" << false << 0.0;
        QTest::newRow("2e2 U2xxt") << "U2xxt"
                                   << "2e2" << false << 200.0;
        // The blank inside the number is skipped, giving 1000 and not 1.
        QTest::newRow("1 000 w1t") << "w1t"
                                   << "1 000" << false << 1000.0;
        // The comma ends the number, so "1,5" is stored as 1.
        QTest::newRow("1,5 I2ht") << "I2ht"
                                  << "1,5" << false << 1.0;
        QTest::newRow("0 frt") << "frt"
                               << "0" << false << 0.0;
        QTest::newRow("-220 U1ht") << "U1ht"
                                   << "-220" << false << -220.0;
        // The upper limit is inclusive: 1E7 is stored, while 10000001 is refused further down.
        QTest::newRow("1E7 w2t") << "w2t"
                                 << "1E7" << false << 1E7;
        QTest::newRow("-1E7 U2xxt") << "U2xxt"
                                    << "-1E7" << false << -1E7;
        QTest::newRow("1E-7 ukt") << "ukt"
                                  << "1E-7" << false << 1E-7;
        // The limits apply to the absolute value, and the lower one is inclusive too: -1E-7 passes
        // in a box that refuses 0.
        QTest::newRow("-1E-7 U1ht") << "U1ht"
                                    << "-1E-7" << false << -1E-7;

        // 1E400 lies beyond the range of a double, which ends near 1.8E308, so each of the eight
        // boxes has to refuse it.
        for (const char *box : kBoxNames)
            QTest::addRow("1E400 %s", box) << box << "1E400" << true << 0.0;
        QTest::newRow("-1E400 I1ht") << "I1ht"
                                     << "-1E400" << true << 0.0;
        QTest::newRow("0 I2ht") << "I2ht"
                                << "0" << true << 0.0;
        // Reads as 0 because of the comma, and I2ht does not accept 0.
        QTest::newRow("0,18 I2ht") << "I2ht"
                                   << "0,18" << true << 0.0;
        QTest::newRow("empty ukt") << "ukt"
                                   << "" << true << 0.0;
        QTest::newRow("0 U1ht") << "U1ht"
                                << "0" << true << 0.0;
        QTest::newRow("20000000 frt") << "frt"
                                      << "20000000" << true << 0.0;
        QTest::newRow("10000001 w1t") << "w1t"
                                      << "10000001" << true << 0.0;
        QTest::newRow("1E-8 w2t") << "w2t"
                                  << "1E-8" << true << 0.0;
    }
    void techOk()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(double, stored);
        SelectType(TypeArbitrary);
        const TransformerParams before = Params;
        const int row = BoxIndex(box);
        QVERIFY(row >= 0);

        Tech_Data w;
        w.Form_Load();
        w.show();
        testhelpers::Settle();
        forms::TextBox *edited = w.Boxes()[static_cast<std::size_t>(row)];
        edited->SetText(text);
        const ShownBox shown = RunAnsweringBox([&] { w.Command1->click(); });
        testhelpers::Settle();

        QCOMPARE(shown.appeared, refused);
        if (refused) {
            // These four boxes have a lower limit as well, so zero is refused in them. The other
            // four have just the upper limit, and their warning names only that one.
            const bool nonZero = box == "U1ht" || box == "I2ht" || box == "w2t" || box == "ukt";
            const QString rule = nonZero ? "Значение должно быть по модулю не меньше 1E-07 и не "
                                           "больше 1E+07."
                                         : "Значение должно быть по модулю не больше 1E+07.";
            QCOMPARE(shown.icon, QMessageBox::Warning);
            QCOMPARE(shown.title, QString("Неправильно заданы параметры!"));
            const std::array<forms::Label *, 8> rows = {w.Label6, w.Label2,  w.Label3, w.Label4,
                                                        w.Label1, w.Label13, w.Label9, w.Label10};
            const QString label = rows[static_cast<std::size_t>(row)]->Caption().trimmed();
            QCOMPARE(shown.text, label + ": недопустимое значение.\n" + rule);
            QVERIFY(SameModel(Params, before));
            QVERIFY(!w.IsUnloaded());
            QVERIFY(w.isVisible());
            // QWidget::focusWidget() gives the window's own focus child, so this check does not
            // need the window to be active. The refused text stays in the box and is selected,
            // ready to be typed over.
            QCOMPARE(w.focusWidget(), edited);
            QCOMPARE(edited->selectedText(), text);
            QCOMPARE(edited->Text(), text);
        } else {
            QVERIFY(w.IsUnloaded());
            // Plain == is used because QCOMPARE allows a small tolerance for doubles.
            QVERIFY(Params.*kFields[row] == stored);
            TransformerParams expected = before;
            expected.*kFields[row] = stored;
            // RhMin is the one limit expected to move. With U2h = 27 and the row "1,5 I2ht" stored
            // as 1, it becomes 27 / (1 * 1.3), about 20.77.
            expected.RhMin = expected.U2h / (expected.I2h * 1.3);
            QVERIFY(SameModel(Params, expected));
        }
    }

    void techFirstBadBoxInBoxOrderIsRefused()
    {
        SelectType(TypeArbitrary);
        Tech_Data w;
        w.Form_Load();
        w.show();
        testhelpers::Settle();
        w.ukt->SetText("1E400"); // before I2ht in the focus order, after it in the box order
        // In box order I2ht has index 3, w2t 5 and ukt 7, so I2ht is the one that must be named
        // and focused, although ukt was filled first.
        w.I2ht->SetText("0");
        w.w2t->SetText("0");
        const ShownBox shown = RunAnsweringBox([&] { w.Command1_Click(); });
        testhelpers::Settle();
        QVERIFY(shown.text.startsWith("Номинальный ток вторичной обмотки: "));
        QCOMPARE(w.focusWidget(), w.I2ht);
        QVERIFY(!w.U1ht->hasSelectedText());
    }

    // "OK" stores the boxes and recomputes the limits of whatever mode is current.
    void techOkRecomputesLimitsOfCurrentMode_data()
    {
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("I2hText");
        QTest::addColumn<double>("RhMin");
        QTest::addColumn<double>("Uk");
        QTest::addColumn<double>("Umax");
        QTest::addColumn<double>("I2max");
        // A marker for limits that the current mode must leave alone; it equals the 123 written
        // into all four before "OK".
        const double untouched = 123;
        QTest::newRow("built-in, mode 0")
            << 1 << 0 << "" << 27 / (1.0 * 1.3) << untouched << untouched << untouched;
        QTest::newRow("arbitrary, mode 0")
            << 0 << 0 << "2" << 27 / (2.0 * 1.3) << untouched << untouched << untouched;
        // Worked out: RhMin = 27 / 2.6, about 10.38; Uk = 12.5 * 220 / 100 = 27.5; Umax = 27.5 *
        // 1.2 = 33. I2max keeps the marker.
        QTest::newRow("arbitrary, mode 2") << 0 << 2 << "2" << 27 / (2.0 * 1.3) << 12.5 * 220 / 100
                                           << 12.5 * 220 / 100 * 1.2 << untouched;
        // Mode 3 sets Umax to 220 and I2max to 2 * 1.3 = 2.6, and leaves Uk alone.
        QTest::newRow("arbitrary, mode 3")
            << 0 << 3 << "2" << 27 / (2.0 * 1.3) << untouched << 220.0 << 2 * 1.3;
    }
    void techOkRecomputesLimitsOfCurrentMode()
    {
        QFETCH(int, typeCode);
        QFETCH(int, mode);
        QFETCH(QString, I2hText);
        QFETCH(double, RhMin);
        QFETCH(double, Uk);
        QFETCH(double, Umax);
        QFETCH(double, I2max);
        SelectType(static_cast<std::uint8_t>(typeCode));
        Params.Mode = static_cast<std::uint8_t>(mode);
        // Written after the type and mode are set and before the copy is taken, so a limit that
        // still reads 123 afterwards was not recomputed.
        Params.RhMin = Params.Uk = Params.Umax = Params.I2max = 123;
        const TransformerParams before = Params;
        Tech_Data w;
        w.Form_Load();
        if (!I2hText.isEmpty())
            w.I2ht->SetText(I2hText);
        w.Command1->click();
        QVERIFY(w.IsUnloaded());
        // QCOMPARE's tolerance suits these computed limits, whereas the boxes checked below must
        // match exactly.
        QCOMPARE(Params.RhMin, RhMin);
        QCOMPARE(Params.Uk, Uk);
        QCOMPARE(Params.Umax, Umax);
        QCOMPARE(Params.I2max, I2max);
        // The untouched boxes give back exactly what they showed.
        for (std::size_t i = 0; i < 8; ++i)
            if (kFields[i] != &TransformerParams::I2h || I2hText.isEmpty())
                QVERIFY2(Params.*kFields[i] == before.*kFields[i], kBoxNames[i]);
    }

    void techFrameCloseStoresNothing()
    {
        SelectType(TypeArbitrary);
        Params.RhMin = -1;
        const TransformerParams before = Params;
        bool acted = false;
        testhelpers::WhenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<Tech_Data *>(w);
            QVERIFY(dialog);
            // One acceptable and one unacceptable value: closing by the frame must neither store
            // the 5 nor stop at the 0.
            dialog->I2ht->SetText("5");
            dialog->U1ht->SetText("0");
            acted = dialog->close();
        });
        forms::OpenModal<Tech_Data>(nullptr);
        QVERIFY(acted);
        QVERIFY(SameModel(Params, before));
    }

    // ---- From the menu -----------------------------------------------------

    // The arbitrary type with a secondary current of 2 A, entered after a
    // refused 0, reaches the model: the least load resistance halves.
    void menuArbitraryTypeReachesTheModel()
    {
        Form1 form;
        form.Form_Load();
        // Registered before the menu call, because the call does not return until the dialog is
        // closed. The same order is kept for the next two dialogs.
        testhelpers::WhenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<Sel_Data *>(w);
            QVERIFY(dialog);
            dialog->Option2->click();
            dialog->Command1->click();
        });
        form.smnuSel_Click();
        QCOMPARE(Params.TypeCode, TypeArbitrary);

        bool refusedFirst = false;
        testhelpers::WhenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<Tech_Data *>(w);
            QVERIFY(dialog);
            QVERIFY(!dialog->I2ht->Locked());
            dialog->I2ht->SetText("0");
            // The warning opens on top of the dialog that is still running. Once it is answered,
            // the same dialog must remain visible for a second try with 2.
            refusedFirst =
                RunAnsweringBox([&] { dialog->Command1->click(); }).appeared && dialog->isVisible();
            dialog->I2ht->SetText("2");
            dialog->Command1->click();
        });
        form.smnuTECH_Click();
        QVERIFY(refusedFirst);
        QCOMPARE(Params.I2h, 2.0);
        // About 10.38, half of the 20.77 that belongs to 1 A.
        QCOMPARE(Params.RhMin, 27 / (2 * 1.3));

        QString rheostat;
        testhelpers::WhenModal([&](QWidget *w) {
            auto *bench = qobject_cast<Stend *>(w);
            QVERIFY(bench);
            // The caption is copied while the bench is open, as the Stend pointer is meant for use
            // inside this callback.
            rheostat = bench->Label9->Caption();
            bench->Command1->click();
        });
        form.mnuHarak_Click();
        QCOMPARE(rheostat, QString(" 50 Ом"));
        // No modal window may remain after the three menu calls; one left open would still block
        // the main form.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

// QTEST_MAIN supplies main() with the QApplication that widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
