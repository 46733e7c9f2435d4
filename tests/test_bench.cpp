// The bench: opening state, dragging of the levers and the knob, modes and
// meters, regulator voltage entry and its warnings.
#include "app/Form1.h"
#include "bench/Err_U.h"
#include "bench/Err_Uz.h"
#include "bench/Stend.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QLocale>
#include <QTest>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

using namespace Module1;

namespace
{

// A loaded bench, not shown.
std::unique_ptr<Stend> LoadedBench()
{
    // Form_Load is called by hand because no show does it here; it fills the labels and resets
    // Stend::V. The unique_ptr hands the window to the test, which destroys it on leaving its
    // scope.
    auto s = std::make_unique<Stend>();
    s->Form_Load();
    return s;
}

// A loaded bench shown without a modal loop, so that it has the focus.
std::unique_ptr<Stend> ShownBench()
{
    // Form_Load runs before show, so the window appears with its opening values already in place.
    // The tests that check focusWidget or send real clicks and keys start from here.
    auto s = LoadedBench();
    s->show();
    testhelpers::Settle();
    return s;
}

// Reads the number back out of a caption such as " 242 В": the leading blank is passed over and
// the unit after the number is dropped. A fixed text like "0 А" gives 0.
double Shown(const forms::Label *label)
{
    return LeadingNumber(label->Caption().toStdString());
}

// Closes every warning window as it opens and notes which one it was.
class WarningWatch
{
  public:
    // Declared before watch_, so it exists before the callback can write to it and is destroyed
    // after the watch is gone.
    QStringList seen;

  private:
    void Close(WarningBox *w)
    {
        // A box that is not an Err_U is noted as Err_Uz; a third kind of warning would need its
        // own case here.
        seen << (dynamic_cast<Err_U *>(w) ? "Err_U" : "Err_Uz");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }
    // The callback captures this, so a WarningWatch must stay where it was made. It has to exist
    // before the call that opens a warning, because a modal window holds up that call until
    // something closes it. The type filter is what makes the static_cast valid.
    testhelpers::ModalWatch watch_{[this](QWidget *w) { Close(static_cast<WarningBox *>(w)); },
                                   testhelpers::Of<WarningBox>};
};

// The largest float below 1, that is 1 - 2^-24. It stands for the top of the random range, which
// itself excludes 1.
constexpr float kJustBelowOne = 0.99999994f;

// Where the tests take hold of the movable parts in their layout places:
// pointer positions over the panel, in twips relative to Image1.
struct GrabPoint {
    // 15 twips make one pixel. The panel starts at pixel (32, 24) of the window, so a form
    // position of 5740 twips is 5740 - 360 = 5380 on the panel, and a Left of 9300 is 9300 - 480 =
    // 8820.
    float X, Y;
};
// The short-circuit lever's middle column, and a row inside the lever while
// it is off.
constexpr GrabPoint kShortLever{4890, 5400};
// The middle of the rheostat knob in its start place.
constexpr GrabPoint kKnob{8962, 5400};

} // namespace

// Qt Test runs the private slots in order and calls a slot named x_data first to get the rows for
// x. The tests work on Params and the static Stend::V, which are shared by all benches, rather
// than on state inside one window.
class TestBench : public QObject
{
    Q_OBJECT
  private slots:
    // Runs before every test function and again before every data row. It matters because Stend::V
    // outlives a window and Form_Load keeps its drag flags, so a lever left dragged by one row
    // would still be dragged in the next.
    void init() { testhelpers::ResetRun(); }

    // ---- Window and opening -------------------------------------------------

    void layout()
    {
        auto s = LoadedBench();
        QCOMPARE(s->windowTitle(),
                 QString("Стенд для исследования параметров и характеристик трансформатора"));
        QCOMPARE(s->size(), QSize(770, 509));
        QCOMPARE(s->Image1->geometry(), QRect(32, 24, 706, 425));
        // Without mouse tracking Qt reports moves only while a button is held, but the handler
        // also takes moves with no button to refresh the extents of the levers and the knob.
        QVERIFY(s->Image1->hasMouseTracking());
        // The levers and the knob lie over the panel, yet all dragging is handled by Image1. They
        // must let the pointer through, or a press on a lever would never reach Image1_MouseMove.
        QVERIFY(s->Image2->PointerThrough());
        QVERIFY(s->Image3[0]->PointerThrough() && s->Image3[1]->PointerThrough());
        // At 15 twips a pixel the knob is 285 by 360 twips and a lever 270 by 135. The extents in
        // Stend::V have these same widths and heights, so a picture of another size would no
        // longer fit them.
        QCOMPARE(s->Image2->Pixmap().size(), QSize(19, 24));
        QCOMPARE(s->Image3[0]->Pixmap().size(), QSize(18, 9));
        QCOMPARE(s->Image1->Pixmap().size(), QSize(706, 425));
        // Stacking from the back: the panel, then levers and knob, labels, marks, button, box.
        const auto at = testhelpers::StackIndex;
        // Neighbours in the order are compared through one sample from each group, so these checks
        // do not fix the order inside a group.
        QVERIFY(at(s->Image1) < at(s->Line2));
        QVERIFY(at(s->Line1) < at(s->Image2));
        QVERIFY(at(s->Image3[1]) < at(s->Label10));
        QVERIFY(at(s->Label9) < at(s->Line7));
        QVERIFY(at(s->Line5) < at(s->Command1));
        QVERIFY(at(s->Command1) < at(s->Text1));
        QCOMPARE(s->Line5->Color(), QColor(255, 0, 0));
        QCOMPARE(s->Line5->BorderWidth(), 2);
        QCOMPARE(s->Line3->Color(), QColor(255, 255, 255));
        QVERIFY(s->Label4->Font().bold);
        QCOMPARE(s->Label6->Font().size, 9.75);
        QVERIFY(!s->Label9->Font().bold);
        QCOMPARE(s->Label4->Alignment(), forms::Align::Center);
        QCOMPARE(s->Label2->Caption(), QString("Текущий режим работы трансформатора:"));
        QCOMPARE(s->Command1->text(), QString("OK"));
        // 40000 characters are more than 32767, the length at which a QLineEdit cuts its text by
        // default, so the box has to lift that limit.
        const QString longText(40000, '1');
        s->Text1->SetText(longText);
        QCOMPARE(s->Text1->Text(), longText);
    }

    // The panel puts the read-out faces under the labels, the slots under the
    // levers and the rail under the knob.
    void panelMatchesTheLayout()
    {
        auto s = LoadedBench();
        const QImage panel = s->Image1->Pixmap().toImage();
        // Widget positions count from the window's corner and pixels of the picture from the
        // panel's corner; every rectangle is moved by this offset before a pixel is looked up.
        const QPoint origin = s->Image1->geometry().topLeft();
        for (QWidget *w : std::initializer_list<QWidget *>{s->Label10, s->Label11, s->Label1,
                                                           s->Label3, s->Label4, s->Label5,
                                                           s->Label7, s->Label8, s->Text1}) {
            const QRect r = w->geometry().translated(-origin);
            // The face reaches a pixel beyond every edge, in one light colour.
            const QColor c = panel.pixelColor(r.topLeft() - QPoint(1, 1));
            // The first corner is held against a brightness limit, and the other three corners and
            // the centre must then match its colour exactly. A face that is shifted or too small
            // fails at one of the corners.
            QVERIFY2(c.lightness() > 200,
                     qPrintable(QString("%1,%2 %3").arg(r.x()).arg(r.y()).arg(c.name())));
            // QRect's right and bottom are the last pixels inside, so one step outward from a
            // corner is the first pixel beyond both edges.
            for (QPoint p : {r.topRight() + QPoint(1, -1), r.bottomLeft() + QPoint(-1, 1),
                             r.bottomRight() + QPoint(1, 1), r.center()})
                QCOMPARE(panel.pixelColor(p), c);
        }
        for (forms::Picture *lever : s->Image3) {
            // For the short-circuit lever this is column 325 of the panel, the same column that
            // the mouse test drags along.
            const int slotX = lever->geometry().center().x() - origin.x();
            for (int y : {347, 355, 365})
                QCOMPARE(panel.pixelColor(slotX, y), QColor(192, 192, 192));
        }
        for (int x : {500, 560, 625}) {
            for (int y = 360; y <= 366; ++y)
                QCOMPARE(panel.pixelColor(x, y), QColor(Qt::black));
            QVERIFY(panel.pixelColor(560, 367) != QColor(Qt::black));
        }
        const QRect knob = s->Image2->geometry().translated(-origin);
        // The knob's own black band starts at its row 12, so with its top at panel row 348 the
        // band continues the rail, which starts at row 360.
        QCOMPARE(knob.top() + 12, 360);
    }

    // The lettering of the panel stands in the rows that its element table
    // gives (searched for by colour inside the element).
    void panelLettering_data()
    {
        QTest::addColumn<QRect>("search");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        const QColor orange(255, 128, 0), yellow(255, 255, 0), cyan(0, 255, 255), green(0, 255, 0);
        // Keeps the column order in one place; the stream operators must follow the addColumn
        // calls in order and type.
        auto row = [](const char *name, QRect r, QColor c, int top, int bottom) {
            QTest::newRow(name) << r << c << top << bottom;
        };
        row("source lines", QRect(36, 6, 114, 30), orange, 11, 33);
        row("source ~U", QRect(36, 35, 55, 20), yellow, 37, 48);
        row("source f", QRect(95, 35, 55, 20), yellow, 37, 48);
        row("regulator lines", QRect(153, 6, 114, 30), orange, 11, 34);
        row("regulator ~U out", QRect(210, 35, 56, 20), yellow, 38, 50);
        row("regulator arc", QRect(153, 35, 60, 35), cyan, 38, 65);
        row("primary wattmeter", QRect(304, 6, 114, 90), cyan, 13, 19);
        row("primary wattmeter P", QRect(304, 20, 114, 20), green, 27, 35);
        row("primary wattmeter pairs", QRect(304, 66, 114, 20), green, 73, 81);
        row("primary ammeter", QRect(425, 6, 114, 90), cyan, 15, 22);
        row("primary ammeter ~I", QRect(425, 24, 114, 20), green, 29, 37);
        row("primary voltmeter", QRect(546, 6, 114, 90), orange, 13, 19);
        row("primary voltmeter ~U", QRect(546, 24, 114, 20), green, 29, 36);
        row("secondary voltmeter", QRect(306, 184, 114, 90), orange, 191, 197);
        row("secondary voltmeter ~U", QRect(306, 202, 114, 20), green, 207, 214);
        row("secondary wattmeter", QRect(426, 184, 114, 90), cyan, 191, 197);
        row("secondary wattmeter P", QRect(426, 200, 114, 20), green, 205, 213);
        row("secondary wattmeter pairs", QRect(426, 244, 114, 19), green, 251, 259);
        row("secondary ammeter", QRect(545, 184, 114, 90), cyan, 193, 200);
        row("secondary ammeter ~I", QRect(545, 202, 114, 20), green, 207, 215);
        row("short-circuit switch on", QRect(304, 335, 43, 10), yellow, 337, 341);
        row("short-circuit switch off", QRect(304, 366, 43, 10), yellow, 369, 373);
        row("load switch on", QRect(413, 335, 43, 10), yellow, 337, 341);
        row("load switch off", QRect(413, 366, 43, 10), yellow, 369, 373);
    }
    void panelLettering()
    {
        QFETCH(QRect, search);
        QFETCH(QColor, colour);
        const QImage panel(QStringLiteral(":/panel.png"));
        // Start values no real row can have: if the colour is missing from the search area they
        // remain and both comparisons fail.
        int top = INT_MAX, bottom = -1;
        // The bounds are inclusive, as QRect counts them: a search area from row 6 with height 30
        // ends at row 35. The colour must match exactly, so blended edge pixels of smoothed
        // lettering do not count.
        for (int y = search.top(); y <= search.bottom(); ++y)
            for (int x = search.left(); x <= search.right(); ++x)
                if (panel.pixelColor(x, y) == colour) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QTEST(top, "top");
        QTEST(bottom, "bottom");
    }

    // Every terminal: a green centre in a grey ring.
    void panelTerminals()
    {
        const QImage panel(QStringLiteral(":/panel.png"));
        const QPoint terminals[] = {
            {74, 93},   {110, 93},  {173, 95},  {196, 95},  {222, 95},  {245, 95},  {322, 90},
            {346, 90},  {372, 90},  {395, 90},  {463, 90},  {499, 90},  {584, 90},  {620, 90},
            {344, 268}, {380, 268}, {445, 268}, {468, 268}, {494, 268}, {517, 268}, {583, 268},
            {619, 268}, {317, 380}, {334, 380}, {426, 380}, {443, 380}, {619, 355}, {494, 395}};
        for (QPoint t : terminals) {
            QCOMPARE(panel.pixelColor(t), QColor(0, 255, 0));
            // The ring is probed three pixels from the centre in four directions. Low saturation
            // means grey of any shade, while the lightness limit rules out black.
            for (QPoint d : {QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)}) {
                const QColor ring = panel.pixelColor(t + d);
                QVERIFY2(ring.saturation() < 30 && ring.lightness() > 100,
                         qPrintable(QString("%1,%2").arg(t.x()).arg(t.y())));
            }
        }
    }

    // The knob: white top rows, a black cap widest at rows 6 to 8, the rail's
    // black band across the whole width with the light slider body over
    // columns 3 to 14, a stem with white to its sides; twenty colours. The
    // lever: black in its middle, a light rim all round.
    void knobAndLeverPictures()
    {
        const QImage knob = QImage(QStringLiteral(":/knob.png"));
        const QColor white(Qt::white), black(Qt::black);
        QSet<QRgb> colours;
        for (int y = 0; y < knob.height(); ++y)
            for (int x = 0; x < knob.width(); ++x)
                colours.insert(knob.pixel(x, y));
        // An exact count catches a picture that was scaled or smoothed, since blended pixels would
        // add colours that the single probes below could miss.
        QCOMPARE(colours.size(), 20);
        for (int x = 0; x < 19; ++x) {
            QCOMPARE(knob.pixelColor(x, 0), white);
            QCOMPARE(knob.pixelColor(x, 1), white);
        }
        // The cap covers columns 0 to 17 of 19, so it is not centred in the picture; column 18
        // stays white in these rows.
        for (int y = 6; y <= 8; ++y) {
            QCOMPARE(knob.pixelColor(0, y), black);
            QCOMPARE(knob.pixelColor(17, y), black);
            QCOMPARE(knob.pixelColor(18, y), white);
        }
        // Rows 12 to 18 are seven rows, as many as the rail has on the panel. Columns 0 to 2 and
        // 15 to 18 lie outside the slider body, so there the knob has to look like the rail it
        // covers.
        for (int y = 12; y <= 18; ++y)
            for (int x : {0, 2, 15, 18})
                QCOMPARE(knob.pixelColor(x, y), black);
        for (int x = 3; x <= 14; ++x)
            QVERIFY(knob.pixelColor(x, 15).lightness() > 120);
        for (int y = 19; y <= 23; ++y) {
            QCOMPARE(knob.pixelColor(0, y), white);
            QVERIFY(knob.pixelColor(9, y) != white && knob.pixelColor(9, y).saturation() < 20);
        }

        const QImage lever = QImage(QStringLiteral(":/lever.png"));
        QCOMPARE(lever.size(), QSize(18, 9));
        for (int x = 3; x <= 8; ++x)
            QCOMPARE(lever.pixelColor(x, 4), black);
        for (QPoint rim : {QPoint(9, 0), QPoint(0, 4), QPoint(17, 4), QPoint(9, 8)})
            QVERIFY(lever.pixelColor(rim).lightness() > 120);
    }

    void openingState_data()
    {
        QTest::addColumn<double>("I2h");
        QTest::addColumn<QString>("rheostat");
        QTest::addColumn<double>("Rh");
        // The rheostat's start value follows the rated secondary current in Params: half the
        // current gives about twice the resistance, 206 against 102.
        QTest::newRow("built-in") << 1.0 << " 102 Ом" << 102.0;
        QTest::newRow("2 A") << 2.0 << " 50 Ом" << 50.0;
        QTest::newRow("0.5 A") << 0.5 << " 206 Ом" << 206.0;
    }
    void openingState()
    {
        QFETCH(double, I2h);
        Params.I2h = I2h;
        // Set to the wrong value on purpose, to prove that Form_Load puts the lever variable back
        // to off instead of trusting what an earlier bench left.
        Stend::V.ShortLeverTop = Stend::kLeverOn;
        auto s = ShownBench();
        QCOMPARE(s->Label10->Caption(), QString("220"));
        QCOMPARE(s->Label11->Caption(), QString("50"));
        QCOMPARE(s->Label6->Caption(), QString("Холостой ход"));
        // The leading blank is the place of the sign for a number that is not negative. The label
        // beside it shows "220" without one, so the two texts are made in different ways.
        QCOMPARE(s->Text1->Text(), QString(" 242"));
        QTEST(s->Label9->Caption(), "rheostat");
        QTEST(Params.Rh, "Rh");
        QCOMPARE(Params.U1, 220 * 1.1);
        QCOMPARE(Params.Mode, ModeNoLoad);
        QVERIFY(!s->Line5->Visible() && !s->Line7->Visible());
        QCOMPARE(s->focusWidget(), s->Command1);
        // In no-load mode the secondary current and power are fixed texts, without the sign blank
        // that a computed reading has.
        QCOMPARE(s->Label8->Caption(), QString("0 А"));
        QCOMPARE(s->Label7->Caption(), QString("0 Вт"));
        const Stend::Vars &v = Stend::V;
        QCOMPARE(v.CheckOnLeave, True);
        // Off is 5738 and on is 5498, both as positions on the form. The difference of 240 twips
        // is 16 pixels.
        QCOMPARE(v.ShortLeverTop, 5738);
        QCOMPARE(v.LoadLeverTop, 5738);
        QCOMPARE(v.KnobTop, 5220);
        QCOMPARE(v.KnobBottom, 5580);
        QCOMPARE(v.LeverLeft, (std::array<std::int16_t, 2>{4755, 6405}));
        QCOMPARE(v.LeverRight, (std::array<std::int16_t, 2>{5025, 6675}));
        // The images keep their layout places.
        QCOMPARE(s->Image3[0]->Top(), 5740.0f);
        // The variable says 5738 while the image stands at 5740: loading sets the variable and
        // does not move the image. The two agree once a drag or a release has placed the lever.
        QCOMPARE(s->Image2->Left(), 9300.0f);
    }

    void sourceLabelsFollowTheLocale()
    {
        // The locale has to be set before loading, because Form_Load is what builds the caption
        // with the decimal comma.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        Params.U1h = 127.5;
        auto s = LoadedBench();
        // Put back before the first comparison, since a failing QCOMPARE returns at once and would
        // leave the Russian locale to the tests after it.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(s->Label10->Caption(), QString("127,5"));
        // The limit is 127.5 * 1.1 = 140.25, and the box shows its whole part.
        QCOMPARE(s->Text1->Text(), QString(" 140"));
    }

    void reopeningKeepsDragFlagsAndResetsTheRest()
    {
        {
            // The inner scope destroys this bench, so what the next one finds can only have come
            // through the static Stend::V.
            auto s = LoadedBench();
            s->Image1_MouseMove(1, 0, kShortLever.X, 5450); // grab the short-circuit lever
            QCOMPARE(Stend::V.LeverDragged[0], True);
        }
        auto s = LoadedBench();
        QCOMPARE(Stend::V.LeverDragged[0], True);
        QCOMPARE(Stend::V.ShortLeverTop, 5738);
        // Still dragged: the next move inside the band moves it.
        s->Image1_MouseMove(1, 0, kShortLever.X, 5205);
        // The top follows the pointer as Y + 360 - 67.5, the panel's offset less half the lever's
        // height, which keeps the lever centred on the pointer: 5205 + 292.5 = 5497.5, rounded to
        // 5498.
        QCOMPARE(Stend::V.ShortLeverTop, 5498);
    }

    void okAndFrameCloseTheBench_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("OK") << false;
        QTest::newRow("frame") << true;
    }
    void okAndFrameCloseTheBench()
    {
        QFETCH(bool, byFrame);
        auto s = ShownBench();
        s->SetMode(ModeShortCircuit);
        s->Text1->setFocus();
        // 300 is far above the short-circuit limit of 33, so a check of the box would have to open
        // a warning.
        s->Text1->SetText("300"); // a frame close runs no check of the box
        // Present on both paths so that a warning could not hold the test up. The statement that
        // none opened is made for the frame row alone.
        WarningWatch watch;
        if (byFrame)
            s->close();
        else
            s->Command1_Click();
        QVERIFY(s->IsUnloaded());
        QVERIFY(!s->isVisible());
        testhelpers::Settle();
        QCOMPARE(Params.Mode, ModeShortCircuit);
        if (byFrame)
            QVERIFY(watch.seen.isEmpty());
    }

    void menuCommandOpensTheBench()
    {
        Form1 main;
        main.Form_Load();
        QString caption;
        // Must be arranged before the menu command, which opens the bench modally and comes back
        // after it has closed. The callback therefore reads the caption and closes the bench from
        // inside that loop.
        testhelpers::WhenModal([&](QWidget *w) {
            auto *s = dynamic_cast<Stend *>(w);
            QVERIFY(s);
            caption = s->Label6->Caption();
            s->Command1_Click();
        });
        main.mnuHarak_Click();
        QCOMPARE(caption, QString("Холостой ход"));
        QCOMPARE(Params.Mode, ModeNoLoad);
    }

    // ---- Levers -------------------------------------------------------------

    void leverFollowsThePointer_data()
    {
        QTest::addColumn<float>("Y");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("snapped");
        QTest::addColumn<int>("mode");
        // The last column is the mode number after release: 1 no load, 2 short circuit, 3 under
        // load.
        QTest::newRow("first row of the band") << 5205.f << 5498 << 5498 << 2;
        QTest::newRow("last row of the band") << 5445.f << 5738 << 5738 << 1;
        // 5325 + 292.5 = 5617.5 is a tie and goes to the even 5618. That is exactly halfway
        // between 5498 and 5738, and the halfway value itself snaps to on.
        QTest::newRow("tie to even, snaps on") << 5325.f << 5618 << 5498 << 2;
        // 5632.5 is a tie as well and goes down to the even 5632; being above 5618 it snaps to
        // off.
        QTest::newRow("just past the middle") << 5340.f << 5632 << 5738 << 1;
        QTest::newRow("fraction rounds") << 5325.6f << 5618 << 5498 << 2;
    }
    void leverFollowsThePointer()
    {
        QFETCH(float, Y);
        QFETCH(int, top);
        auto s = LoadedBench();
        s->Image1_MouseMove(1, 0, kShortLever.X, kShortLever.Y); // grab at the layout place
        QCOMPARE(Stend::V.LeverDragged[0], True);
        s->Image1_MouseMove(1, 0, kShortLever.X, Y);
        QCOMPARE(int(Stend::V.ShortLeverTop), top);
        QCOMPARE(s->Image3[0]->Top(), float(top));
        // A drag moves the picture and the variable alone. The mode, and with it the voltage and
        // the readings, changes at the release.
        QCOMPARE(Params.Mode, ModeNoLoad); // nothing selected while dragging
        s->Image1_MouseUp(1, 0, kShortLever.X, Y);
        // QTEST fetches the column with the type of its first argument, so the 16-bit position has
        // to be made an int like the column.
        QTEST(int(Stend::V.ShortLeverTop), "snapped");
        QCOMPARE(s->Image3[0]->Top(), float(Stend::V.ShortLeverTop));
        QTEST(int(Params.Mode), "mode");
        QCOMPARE(s->Line5->Visible(), Stend::V.ShortLeverTop == Stend::kLeverOn);
        QCOMPARE(Stend::V.LeverDragged[0], False);
    }

    void grabNeedsTheLeftButtonAloneStrictlyInside_data()
    {
        // The button value is a bit mask: 1 is left, 2 is right and 3 is both together. A grab
        // asks for exactly 1, so holding a second button prevents it.
        QTest::addColumn<short>("button");
        QTest::addColumn<float>("X");
        QTest::addColumn<float>("Y");
        QTest::addColumn<bool>("grabbed");
        QTest::newRow("left inside") << short(1) << kShortLever.X << kShortLever.Y << true;
        QTest::newRow("no button") << short(0) << kShortLever.X << kShortLever.Y << false;
        QTest::newRow("right") << short(2) << kShortLever.X << kShortLever.Y << false;
        QTest::newRow("left and right") << short(3) << kShortLever.X << kShortLever.Y << false;
        // The lever covers 4755 to 5025 across and 5380 to 5515 down. A pointer exactly on one of
        // these borders counts as outside.
        QTest::newRow("left edge") << short(1) << 4755.f << kShortLever.Y << false;
        QTest::newRow("top edge") << short(1) << kShortLever.X << 5380.f << false;
        QTest::newRow("bottom edge") << short(1) << kShortLever.X << 5515.f << false;
    }
    void grabNeedsTheLeftButtonAloneStrictlyInside()
    {
        QFETCH(short, button);
        QFETCH(float, X);
        QFETCH(float, Y);
        auto s = LoadedBench();
        s->Image1_MouseMove(button, 0, X, Y);
        QTEST(Stend::V.LeverDragged[0] == True, "grabbed");
        // Extents are refreshed whatever the button.
        QCOMPARE(Stend::V.LeverTop[0], 5380);
        // The extents belong to the place before the move. In the first row the same call also
        // carries the lever to 5692, and they still describe the layout place.
        QCOMPARE(Stend::V.LeverBottom[0], 5515);
        QCOMPARE(Stend::V.KnobLeft, 8820);
        QCOMPARE(Stend::V.KnobRight, 9105);
    }

    void releaseSelectsTheModeFromBothLevers_data()
    {
        QTest::addColumn<int>("shortTop");
        QTest::addColumn<int>("loadTop");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("shortSnapped");
        QTest::addColumn<int>("loadSnapped");
        QTest::newRow("off off") << 5738 << 5738 << 1 << 5738 << 5738;
        QTest::newRow("off on") << 5738 << 5498 << 3 << 5738 << 5498;
        QTest::newRow("on off") << 5498 << 5738 << 2 << 5498 << 5738;
        // With both levers on, short circuit wins over load.
        QTest::newRow("on on") << 5498 << 5498 << 2 << 5498 << 5498;
        // The two values lie on either side of the middle: 5618 still snaps to on and 5619 already
        // to off.
        QTest::newRow("both between") << 5618 << 5619 << 2 << 5498 << 5738;
        QTest::newRow("between, load on") << 5700 << 5500 << 3 << 5738 << 5498;
    }
    void releaseSelectsTheModeFromBothLevers()
    {
        QFETCH(int, shortTop);
        QFETCH(int, loadTop);
        auto s = LoadedBench();
        Params.Mode = ModeNone;
        // Sets the positions straight in Stend::V, where the release reads them; the images still
        // stand at their layout places and are moved by the snap.
        Stend::V.ShortLeverTop = std::int16_t(shortTop);
        Stend::V.LoadLeverTop = std::int16_t(loadTop);
        Stend::V.KnobDragged = True; // a knob drag alone also selects the mode
        // The right button and a point outside the panel: a release depends on what was being
        // dragged, not on the button or on where the pointer is.
        s->Image1_MouseUp(2, 0, -100, -100);
        QTEST(int(Params.Mode), "mode");
        QTEST(int(Stend::V.ShortLeverTop), "shortSnapped");
        QTEST(int(Stend::V.LoadLeverTop), "loadSnapped");
        QCOMPARE(s->Image3[1]->Top(), float(Stend::V.LoadLeverTop));
        QCOMPARE(s->Line7->Visible(), Stend::V.LoadLeverTop == Stend::kLeverOn);
        QCOMPARE(Stend::V.KnobDragged, False);
        // Selecting a mode also sets the voltage to that mode's limit, so a voltage entered before
        // is lost with a release.
        QCOMPARE(Params.U1, Params.Umax);
    }

    void releaseWithoutDragSelectsNothing()
    {
        auto s = LoadedBench();
        Params.U1 = 100;
        // The count of random draws shows whether the meters were read again, even where the
        // captions happen to come out the same.
        const auto draws = testing::RndDraws();
        s->Image1_MouseUp(1, 0, kShortLever.X, kShortLever.Y);
        QCOMPARE(Params.U1, 100.0);
        QCOMPARE(testing::RndDraws(), draws);
        QVERIFY(!s->Line5->Visible());
    }

    void dropDuringAMove_data()
    {
        QTest::addColumn<int>("lever");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("otherTop");
        QTest::addColumn<int>("mode"); // 0: none selected
        // A drop by leaving the keep area follows other rules than a release. For lever 0, on
        // gives mode 2 whatever the other does; off gives mode 1 if the other is exactly at 5738
        // and mode 3 for any other position.
        QTest::newRow("0 on, other off") << 0 << 5500 << 5738 << 2;
        QTest::newRow("0 on, other on") << 0 << 5618 << 5498 << 2;
        QTest::newRow("0 off, other off") << 0 << 5700 << 5738 << 1;
        QTest::newRow("0 off, other on") << 0 << 5738 << 5498 << 3;
        QTest::newRow("0 off, other between") << 0 << 5738 << 5600 << 3;
        QTest::newRow("1 on, other off") << 1 << 5500 << 5738 << 3;
        QTest::newRow("1 off, other off") << 1 << 5700 << 5738 << 1;
        // Lever 1 selects a mode only when the short-circuit lever is exactly at off. With that
        // lever on, or at 5737 as in the next row, the drop snaps the load lever and leaves the
        // mode as it was.
        QTest::newRow("1 on, other on") << 1 << 5500 << 5498 << 0;
        QTest::newRow("1 off, other between") << 1 << 5700 << 5737 << 0;
    }
    void dropDuringAMove()
    {
        QFETCH(int, lever);
        QFETCH(int, top);
        QFETCH(int, otherTop);
        auto s = LoadedBench();
        Params.Mode = ModeNone;
        // References, so that one body serves both levers and later reads see what the handler
        // wrote into Stend::V.
        std::int16_t &mine = lever == 0 ? Stend::V.ShortLeverTop : Stend::V.LoadLeverTop;
        std::int16_t &other = lever == 0 ? Stend::V.LoadLeverTop : Stend::V.ShortLeverTop;
        mine = std::int16_t(top);
        other = std::int16_t(otherTop);
        // Sets the flag directly instead of grabbing, because a grab inside the band would also
        // move the lever and spoil the chosen top.
        Stend::V.LeverDragged[lever] = True;
        // Sideways out of the column, inside the band.
        s->Image1_MouseMove(1, 0, Stend::V.LeverRight[lever] + 15.f, 5300);
        QCOMPARE(Stend::V.LeverDragged[lever], False);
        QTEST(int(Params.Mode), "mode");
        QCOMPARE(int(mine), top <= 5618 ? 5498 : 5738);
        QCOMPARE(s->Image3[lever]->Top(), float(mine));
        // A drop snaps the dropped lever alone, unlike a release, which snaps both.
        QCOMPARE(int(other), otherTop);
    }

    void keepAreaEdgeNeitherMovesNorDrops()
    {
        auto s = LoadedBench();
        s->Image1_MouseMove(1, 0, kShortLever.X, kShortLever.Y); // grabs and moves: round(5692.5)
        QCOMPARE(Stend::V.ShortLeverTop, 5692);
        // 4755 is the left border of the column. It is outside the area in which the lever moves
        // but still inside the one in which the drag is kept, so neither the flag nor the top
        // changes.
        s->Image1_MouseMove(1, 0, 4755, 5300);
        QCOMPARE(Stend::V.LeverDragged[0], True);
        QCOMPARE(Stend::V.ShortLeverTop, 5692);
        QCOMPARE(s->Image3[0]->Top(), 5692.0f);
    }

    void grabAboveTheBandDropsAtOnce()
    {
        auto s = LoadedBench();
        // Variable and image are set together, because the grab rectangle is worked out from the
        // image: at 5498 the lever covers panel rows 5138 to 5273, and 5160 lies inside.
        Stend::V.ShortLeverTop = Stend::kLeverOn;
        s->Image3[0]->SetTop(Stend::kLeverOn);
        Params.U1 = 10;
        s->Image1_MouseMove(1, 0, kShortLever.X, 5160); // on the lever's upper part, above the band
        QCOMPARE(Stend::V.LeverDragged[0], False);
        QCOMPARE(Stend::V.ShortLeverTop, 5498);
        QCOMPARE(Params.Mode, ModeShortCircuit);
        QCOMPARE(Params.U1, Params.Umax);
    }

    void onlyTheFirstObjectMovesPerEvent()
    {
        auto s = LoadedBench();
        // Both flags at once do not arise from one pointer; they are forced here to show that an
        // event handles the first dragged object and leaves the other lever's top alone.
        Stend::V.LeverDragged = {True, True};
        s->Image1_MouseMove(1, 0, kShortLever.X, 5300);
        QCOMPARE(Stend::V.ShortLeverTop, 5592); // 5592.5, a tie to the even one
        QCOMPARE(Stend::V.LoadLeverTop, 5738);
    }

    // ---- Knob -----------------------------------------------------------------

    void knobSetsTheRheostat_data()
    {
        QTest::addColumn<float>("X");
        QTest::addColumn<int>("knobX");
        QTest::addColumn<double>("Rh");
        QTest::addColumn<QString>("text");
        // The resistance is (27 + 0.09 * (X - 7800)) / 1.3 - 1. For 7815 that is 28.35 / 1.3 - 1 =
        // 20.81, and the label shows the whole part.
        QTest::newRow("first pixel") << 7815.f << 7815 << 20.8076923 << " 20 Ом";
        QTest::newRow("8400") << 8400.f << 8400 << 61.3076923 << " 61 Ом";
        // The pointer is rounded before the resistance is worked out, so 8400.5 gives the same
        // value as 8400.
        QTest::newRow("tie to even down") << 8400.5f << 8400 << 61.3076923 << " 61 Ом";
        QTest::newRow("tie to even up") << 8401.5f << 8402 << 61.4461538 << " 61 Ом";
        QTest::newRow("8955") << 8955.f << 8955 << 99.7307692 << " 99 Ом";
        QTest::newRow("last pixel") << 8985.f << 8985 << 101.8076923 << " 101 Ом";
    }
    void knobSetsTheRheostat()
    {
        QFETCH(float, X);
        QFETCH(int, knobX);
        QFETCH(double, Rh);
        auto s = LoadedBench();
        const auto draws = testing::RndDraws();
        s->Image1_MouseMove(1, 0, kKnob.X, kKnob.Y); // grab at the layout place
        QCOMPARE(Stend::V.KnobDragged, True);
        s->Image1_MouseMove(1, 0, X, kKnob.Y);
        QCOMPARE(int(Stend::V.KnobX), knobX);
        // The rows carry seven decimals. QCOMPARE allows doubles a relative difference of about
        // 1e-12 and would reject them.
        QVERIFY(std::fabs(Params.Rh - Rh) < 1e-6);
        QTEST(s->Label9->Caption(), "text");
        // 337.5 is the panel's offset of 480 less half the knob's width of 285, which centres the
        // knob on the pointer.
        QCOMPARE(s->Image2->Left(), float(knobX) + 337.5f);
        // No meter refresh outside mode 3, and no mode selected.
        QCOMPARE(testing::RndDraws(), draws);
        QCOMPARE(Params.Mode, ModeNoLoad);
    }

    void knobStopsAtTheEndsAndLeavesTheBand()
    {
        auto s = LoadedBench();
        s->Image1_MouseMove(1, 0, kKnob.X, kKnob.Y);
        s->Image1_MouseMove(1, 0, 8000, kKnob.Y);
        // The travel runs strictly between its ends. A pointer past an end leaves the knob at its
        // last place, here 8000, instead of pushing it to the end, and the drag goes on.
        s->Image1_MouseMove(1, 0, 7800, kKnob.Y); // the end itself lies outside the travel
        QCOMPARE(Stend::V.KnobX, 8000);
        QCOMPARE(Stend::V.KnobDragged, True);
        s->Image1_MouseMove(1, 0, 8100, 5580); // the band's edge keeps the drag
        QCOMPARE(Stend::V.KnobDragged, True);
        QCOMPARE(Stend::V.KnobX, 8000);
        // One twip below the band is enough to end the drag, in contrast to going past the left
        // end of the travel.
        s->Image1_MouseMove(1, 0, 8100, 5581);
        QCOMPARE(Stend::V.KnobDragged, False);
        // The knob centred on 8000 covers 7857.5 to 8142.5, so 8200 cannot grab it again although
        // the left button is still reported as down.
        s->Image1_MouseMove(1, 0, 8200, kKnob.Y); // outside the knob's grab rectangle now
        QCOMPARE(Stend::V.KnobX, 8000);
        // A marker value: a release that selected a mode would replace it by the limit. It stays,
        // because the drag has already ended.
        Params.U1 = 10;
        s->Image1_MouseUp(1, 0, 8200, kKnob.Y);
        QCOMPARE(Params.U1, 10.0);
    }

    void knobRefreshesTheMetersInModeThree()
    {
        auto s = LoadedBench();
        s->SetMode(ModeLoad);
        const auto draws = testing::RndDraws();
        s->Image1_MouseMove(1, 0, kKnob.X, kKnob.Y);
        // The grab moves the knob within the same event, so the first call already reads the
        // meters once. One reading under load takes six draws.
        QCOMPARE(testing::RndDraws(), draws + 6);
        s->Image1_MouseMove(1, 0, 8400, kKnob.Y);
        QCOMPARE(testing::RndDraws(), draws + 12);
    }

    // ---- Modes and meters -------------------------------------------------------

    void setModeShowsTheModeAndTheBox_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("draws");
        QTest::newRow("no load") << 1 << "Холостой ход"
                                 << " 242" << true << 4;
        QTest::newRow("short circuit") << 2 << "Короткое замыкание"
                                       << " 33" << true << 3;
        // Under load the voltage is fixed at 220 and the box is closed to input.
        QTest::newRow("under load") << 3 << "Под нагрузкой"
                                    << " 220" << false << 6;
    }
    void setModeShowsTheModeAndTheBox()
    {
        QFETCH(int, mode);
        auto s = LoadedBench();
        // A value that is no limit in any of the modes, so that the reset to Umax is visible.
        Params.U1 = 1;
        const auto before = testing::RndDraws();
        s->SetMode(std::uint8_t(mode));
        QCOMPARE(int(Params.Mode), mode);
        QTEST(s->Label6->Caption(), "caption");
        QTEST(s->Text1->Text(), "box");
        QTEST(s->Text1->isEnabled(), "enabled");
        QCOMPARE(Params.U1, Params.Umax);
        QTEST(int(testing::RndDraws() - before), "draws");
    }

    void boxShowsTheWholePartOfTheLimit()
    {
        Params.U1h = 127;
        auto s = LoadedBench();
        // The limit itself stays at 139.7; the box alone is cut to 139.
        QCOMPARE(Params.U1, 127 * 1.1);
        QCOMPARE(s->Text1->Text(), QString(" 139"));
    }

    void referenceReadings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("U1");
        QTest::addColumn<double>("Rh");
        // The exact values of Label4, Label3, Label1, Label5, Label8, Label7;
        // a NaN stands for the fixed zero text.
        QTest::addColumn<QList<double>>("exact");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("no load at the limit")
            << 1 << 220 * 1.1 << 102.0 << QList<double>{242, 0.1381155, 10.52608, 32.78, nan, nan};
        QTest::newRow("no load, 220 V")
            << 1 << 220.0 << 102.0 << QList<double>{220, 0.0522983, 4.526609, 29.8, nan, nan};
        QTest::newRow("short circuit")
            << 2 << 33.0 << 102.0 << QList<double>{33, 0.2156036, 5.977959, nan, nan, nan};
        QTest::newRow("load, start value")
            << 3 << 220.0 << 102.0
            << QList<double>{220, 0.0726936, 12.10847, 27.44403, 0.2690591, 7.384065};
        // This resistance, about 19.77, is the rheostat formula at 7800, just outside the reach of
        // the pointer.
        QTest::newRow("load, lower end")
            << 3 << 220.0 << 27 / 1.3 - 1
            << QList<double>{220, 0.1921876, 42.15188, 25.87232, 1.308717, 33.85954};
    }
    void referenceReadings()
    {
        QFETCH(int, mode);
        QFETCH(double, U1);
        QFETCH(double, Rh);
        QFETCH(QList<double>, exact);
        auto s = LoadedBench();
        const forms::Label *labels[] = {s->Label4, s->Label3, s->Label1,
                                        s->Label5, s->Label8, s->Label7};
        // Volts and watts are cut to three decimals and the primary current to five; the order is
        // that of the labels array, as for zeros and units.
        const int decimals[] = {3, 5, 3, 3, 3, 3};
        const QString zeros[] = {"", "", "", "0 В", "0 А", "0 Вт"};
        const QString units[] = {" В", " А", " Вт", " В", " А", " Вт"};
        Params.Mode = std::uint8_t(mode);
        // Sets mode and limits without SetMode, which would replace the voltage by the limit. The
        // row's voltage and resistance go in afterwards, so UpdateMeters reads exactly these.
        CalcLimits();
        Params.U1 = U1;
        Params.Rh = Rh;
        // r = 0.5 gives the exact value, r = 0 the lower, r just below 1 the upper bound.
        for (float r : {0.5f, 0.0f, kJustBelowOne}) {
            // Six equal values serve every mode: the largest need is six draws, under load, and
            // the other modes leave some unused.
            testing::InstallRndSequence({r, r, r, r, r, r});
            s->UpdateMeters();
            for (int i = 0; i < 6; ++i) {
                const QString text = labels[i]->Caption();
                // The fixed texts do not depend on r, and NaN cannot be compared with ==, hence
                // isnan.
                if (std::isnan(exact[i])) {
                    QCOMPARE(text, zeros[i]);
                    continue;
                }
                QVERIFY2(text.startsWith(' ') && text.endsWith(units[i]), qPrintable(text));
                const double unit = std::pow(10.0, -decimals[i]);
                // The error is up to 2 % either way. For 242 V and r = 0 the target is 242 * 0.98
                // = 237.16.
                const double target = exact[i] * (0.98 + 0.04 * double(r));
                const double shown = Shown(labels[i]);
                // Cut, never rounded up; at most the last unit lower; the
                // references themselves carry seven digits.
                const double slack = std::max(unit, exact[i] * 5e-7);
                QVERIFY2(shown <= target + exact[i] * 5e-7 && shown > target - unit - slack,
                         qPrintable(QString("%1: %2 for %3").arg(i).arg(text).arg(target)));
                // Trailing zeros are not shown, so a text may have fewer decimals than allowed, or
                // no point at all.
                const int shownDecimals =
                    text.contains('.') ? int(text.section('.', 1).section(' ', 0, 0).size()) : 0;
                QVERIFY(shownDecimals <= decimals[i]);
            }
        }
        // A reading must leave Params as it was; otherwise the next value of r would be tested on
        // other inputs.
        QCOMPARE(Params.Mode, std::uint8_t(mode));
        QCOMPARE(Params.U1, U1);
        QCOMPARE(Params.Rh, Rh);
    }

    void drawOrder_data()
    {
        // The draw that gets r = 0 shows up as the only reading at 98 %.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("labelOfDraw"); // 0..5: Label4, 3, 1, 5, 8, 7
        // Position k holds the index of the label fed by draw k. Under load the second draw goes
        // to index 4, which is Label8.
        QTest::newRow("no load") << 1 << QList<int>{0, 1, 2, 3};
        QTest::newRow("short circuit") << 2 << QList<int>{0, 1, 2};
        QTest::newRow("under load") << 3 << QList<int>{0, 4, 5, 1, 3, 2};
    }
    void drawOrder()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, labelOfDraw);
        auto s = LoadedBench();
        s->SetMode(std::uint8_t(mode));
        const forms::Label *labels[] = {s->Label4, s->Label3, s->Label1,
                                        s->Label5, s->Label8, s->Label7};
        testing::InstallRndSequence({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        s->UpdateMeters();
        double middle[6];
        // Readings without any error, as r = 0.5 gives a factor of 1. Labels with a fixed text
        // give 0 here.
        for (int i = 0; i < 6; ++i)
            middle[i] = Shown(labels[i]);
        for (int k = 0; k < labelOfDraw.size(); ++k) {
            QList<float> seq(6, 0.5f);
            seq[k] = 0.0f;
            testing::InstallRndSequence({seq[0], seq[1], seq[2], seq[3], seq[4], seq[5]});
            const auto before = testing::RndDraws();
            s->UpdateMeters();
            QCOMPARE(int(testing::RndDraws() - before), labelOfDraw.size());
            testing::ClearRndSequence();
            for (int i = 0; i < 6; ++i) {
                // The label with r = 0 reads about 98 % of its middle value and the others the
                // same as before, so 99 % separates them. A fixed 0 is never below 0 and does not
                // count as low.
                const bool low = Shown(labels[i]) < middle[i] * 0.99;
                QCOMPARE(low, i == labelOfDraw[k]);
            }
        }
    }

    void meterHelpers()
    {
        testing::InstallRndSequence({0.0f, 0.25f, 0.5f, 0.75f});
        // The factor is 0.98 + 0.04 * r for an error of 2 %, and each call uses up one value of
        // the sequence: 98, 99, 100, 101.
        QCOMPARE(Stend::AddMeterError(2, 100), 98.0);
        QCOMPARE(Stend::AddMeterError(2, 100), 99.0);
        QCOMPARE(Stend::AddMeterError(2, 100), 100.0);
        QCOMPARE(Stend::AddMeterError(2, 100), 101.0);
        testing::InstallRndSequence({0.3f});
        QCOMPARE(Stend::AddMeterError(2, 0), 0.0);
        QCOMPARE(Stend::TruncDigits(3, 241.9996), 241.999);
        QCOMPARE(Stend::TruncDigits(5, 0.1381155), 0.13811);
        // The cut goes towards minus infinity, not towards zero: -0.0012345 becomes -0.002.
        QCOMPARE(Stend::TruncDigits(3, -0.0012345), -0.002);
    }

    void zeroVoltageKeepsTheSignBlank()
    {
        auto s = LoadedBench();
        Params.U1 = 0;
        const auto before = testing::RndDraws();
        s->UpdateMeters();
        QCOMPARE(testing::RndDraws() - before, 4u);
        // A computed zero keeps the sign blank, " 0 В", while Label8 below holds the fixed text
        // without one. All four draws are still made, so the random sequence advances as usual.
        QCOMPARE(s->Label4->Caption(), QString(" 0 В"));
        QCOMPARE(s->Label3->Caption(), QString(" 0 А"));
        QCOMPARE(s->Label1->Caption(), QString(" 0 Вт"));
        QCOMPARE(s->Label5->Caption(), QString(" 0 В"));
        QCOMPARE(s->Label8->Caption(), QString("0 А"));
    }

    // ---- Regulator entry -----------------------------------------------------------

    void entry_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("U1h");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning"); // empty: accepted
        QTest::addColumn<double>("U1");       // after the entry
        QTest::addColumn<QString>("box");     // after the entry
        const double umax = 220 * 1.1;
        QTest::newRow("limit") << 1 << 220.0 << "242"
                               << "" << 242.0 << "242";
        // In doubles 220 * 1.1 is 242.00000000000003. The text with all its digits reads back as
        // the same number, and a value equal to the limit is accepted.
        QTest::newRow("limit exactly") << 1 << 220.0 << "242.00000000000003"
                                       << "" << umax << "242.00000000000003";
        QTest::newRow("above") << 1 << 220.0 << "242.1"
                               << "Err_U" << umax << " 242";
        QTest::newRow("zero") << 1 << 220.0 << "0"
                              << "" << 0.0 << "0";
        // A text without a leading number counts as 0, which is an accepted voltage. An accepted
        // text stays in the box as typed.
        QTest::newRow("empty") << 1 << 220.0 << ""
                               << "" << 0.0 << "";
        QTest::newRow("no number") << 1 << 220.0 << "abc"
                                   << "" << 0.0 << "abc";
        QTest::newRow("leading number") << 1 << 220.0 << "12abc"
                                        << "" << 12.0 << "12abc";
        QTest::newRow("negative") << 1 << 220.0 << "-0.5"
                                  << "Err_Uz" << umax << " 242";
        // A number too large for a double is still refused with a window rather than an error, and
        // its sign decides which one.
        QTest::newRow("beyond a double") << 1 << 220.0 << "1E400"
                                         << "Err_U" << umax << " 242";
        QTest::newRow("beyond a double, negative") << 1 << 220.0 << "-1E400"
                                                   << "Err_Uz" << umax << " 242";
        // After a refusal the box gets the limit with its fraction, 247.5, whereas selecting a
        // mode writes the whole part alone.
        QTest::newRow("fraction restored") << 1 << 225.0 << "300"
                                           << "Err_U" << 225 * 1.1 << " 247.5";
        QTest::newRow("short circuit limit") << 2 << 220.0 << "33"
                                             << "" << 33.0 << "33";
        QTest::newRow("short circuit above") << 2 << 220.0 << "33.01"
                                             << "Err_U" << 33.0 << " 33";
    }
    void entry()
    {
        QFETCH(int, mode);
        QFETCH(double, U1h);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        Params.U1h = U1h;
        auto s = ShownBench();
        s->SetMode(std::uint8_t(mode));
        const QString meters = s->Label3->Caption();
        s->Text1->setFocus();
        s->Text1->SetText(typed);
        WarningWatch watch;
        // 13 is the Enter key. The handler takes the key by reference, and the comparison below
        // checks that it is passed on unchanged.
        short key = 13;
        s->Text1_KeyPress(key);
        QCOMPARE(key, short(13));
        QCOMPARE(watch.seen, warning.isEmpty() ? QStringList() : QStringList{warning});
        QTEST(Params.U1, "U1");
        QTEST(s->Text1->Text(), "box");
        QCOMPARE(Stend::V.CheckOnLeave, True);
        // Enter keeps the focus in the box on both paths, including after a warning window has
        // taken it and closed.
        QCOMPARE(s->focusWidget(), s->Text1);
        if (!warning.isEmpty())
            QCOMPARE(s->Label3->Caption(), meters); // no new reading
    }

    void negativeLimitRefusesEverything_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("zero") << "0"
                              << "Err_U";
        QTest::newRow("negative") << "-0.5"
                                  << "Err_Uz";
    }
    void negativeLimitRefusesEverything()
    {
        QFETCH(QString, typed);
        auto s = ShownBench();
        // -0.5 is negative and also above this limit, so the row shows that the sign is checked
        // before the limit.
        Params.Umax = -1;
        s->Text1->SetText(typed);
        WarningWatch watch;
        short key = 13;
        s->Text1_KeyPress(key);
        // value(0) takes the first warning and gives an empty string when there was none, which
        // then fails the comparison instead of reading past the list.
        QTEST(watch.seen.value(0), "warning");
    }

    void otherKeysApplyNothing()
    {
        auto s = ShownBench();
        s->Text1->SetText("100");
        const auto draws = testing::RndDraws();
        short key = '5';
        s->Text1_KeyPress(key);
        QCOMPARE(key, short('5'));
        QCOMPARE(Params.U1, 220 * 1.1);
        QCOMPARE(testing::RndDraws(), draws);
        QCOMPARE(Stend::V.CheckOnLeave, True);
    }

    void lostFocusAppliesUnlessAnEnterIsHandled()
    {
        auto s = ShownBench();
        s->Text1->SetText("100");
        // Stands for an Enter being handled: while the flag is False, leaving the box must not
        // apply the text a second time.
        Stend::V.CheckOnLeave = False;
        s->Text1_LostFocus();
        QCOMPARE(Params.U1, 220 * 1.1);
        Stend::V.CheckOnLeave = True;
        s->Text1_LostFocus();
        QCOMPARE(Params.U1, 100.0);
        QCOMPARE(Stend::V.CheckOnLeave, True);
    }

    void restoredTextThatReadsBackAboveTheLimitIsRefusedAgain()
    {
        auto s = ShownBench();
        // The text made from this limit is rounded to 1.848, which reads back as a slightly larger
        // double. The box thus holds a value that the check refuses, and the second Enter brings
        // the second warning.
        Params.U1 = Params.Umax = 1.8479999999999999;
        s->Text1->SetText("5");
        WarningWatch watch;
        short key = 13;
        s->Text1_KeyPress(key);
        QCOMPARE(s->Text1->Text(), QString(" 1.848"));
        s->Text1_KeyPress(key);
        QCOMPARE(watch.seen, QStringList({"Err_U", "Err_U"}));
    }

    void warningLayouts()
    {
        Err_U u;
        QCOMPARE(u.windowTitle(), QString("Опасный режим работы трансформатора!"));
        QCOMPARE(u.size(), QSize(336, 112));
        QCOMPARE(u.Label1->Caption(), QString("Необходимо уменьшить напряжение!"));
        QCOMPARE(u.Label1->geometry(), QRect(8, 16, 321, 33));
        QCOMPARE(u.Command1->geometry(), QRect(128, 64, 81, 33));
        Err_Uz z;
        QCOMPARE(z.windowTitle(), QString("Неправильно заданы параметры!"));
        QCOMPARE(z.size(), QSize(409, 103));
        QCOMPARE(z.Label1->Caption(), QString("Напряжение не может быть отрицательным!"));
        QCOMPARE(z.Command1->geometry(), QRect(160, 56, 81, 33));
        for (WarningBox *w : {static_cast<WarningBox *>(&u), static_cast<WarningBox *>(&z)}) {
            QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 255, 0));
            QCOMPARE(w->Label1->ForeColor(), QColor(255, 0, 0));
            QCOMPARE(w->Label1->Font().size, 12.0);
            QVERIFY(w->Label1->Font().bold);
            QCOMPARE(w->Label1->Alignment(), forms::Align::Center);
            // focusWidget reports the chosen child even for a window that was never shown, as
            // here.
            QCOMPARE(w->focusWidget(), w->Command1);
        }
    }

    // ---- Real input ------------------------------------------------------------------

    void dragTheShortCircuitLeverUpWithTheMouse()
    {
        auto s = ShownBench();
        // The lever's middle at its layout place, in panel pixels.
        const QPoint grab(325, 363);
        QTest::mousePress(s->Image1, Qt::LeftButton, {}, grab);
        // Times 15 these rows are 5430, 5370, 5280 and 5205. They stay in the lever's column and
        // inside the band, and the last is the band's first row, which puts the lever exactly at
        // 5498.
        for (int y : {362, 358, 352, 347})
            QTest::mouseMove(s->Image1, QPoint(325, y));
        QCOMPARE(Stend::V.ShortLeverTop, 5498);
        QTest::mouseRelease(s->Image1, Qt::LeftButton, {}, QPoint(325, 347));
        QCOMPARE(s->Text1->Text(), QString(" 33"));
        QCOMPARE(s->Label6->Caption(), QString("Короткое замыкание"));
        QVERIFY(s->Line5->Visible());
        QCOMPARE(s->Image3[0]->Top(), 5498.0f);
    }

    void typeAboveTheShortCircuitLimit()
    {
        auto s = ShownBench();
        s->SetMode(ModeShortCircuit);
        QTest::mouseClick(s->Text1, Qt::LeftButton);
        s->Text1->selectAll();
        QTest::keyClicks(s->Text1, "33.01");
        // Made after the typing and before Return, since keyClick does not come back until the
        // warning has been closed.
        WarningWatch watch;
        QTest::keyClick(s->Text1, Qt::Key_Return);
        QCOMPARE(watch.seen, QStringList{"Err_U"});
        QCOMPARE(s->Text1->Text(), QString(" 33"));
        QCOMPARE(Params.U1, 33.0);
    }

    void clickOnOkWithARefusedValueKeepsTheBenchOpen()
    {
        auto s = ShownBench();
        QTest::mouseClick(s->Text1, Qt::LeftButton);
        s->Text1->SetText("300");
        WarningWatch watch;
        // The click first takes the focus from the box, which checks the text. The refusal puts
        // the limit back and returns the focus to the box, so the click does not close the bench.
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        testhelpers::Settle();
        QCOMPARE(watch.seen, QStringList{"Err_U"});
        QVERIFY(!s->IsUnloaded());
        QCOMPARE(s->Text1->Text(), QString(" 242"));
        QCOMPARE(s->focusWidget(), s->Text1);
        // Now the box holds an accepted value: the next click closes the bench.
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        QCOMPARE(watch.seen.size(), 1);
        QVERIFY(s->IsUnloaded());
    }

    void tabAwayAppliesTheBox()
    {
        auto s = ShownBench();
        QTest::mouseClick(s->Text1, Qt::LeftButton);
        s->Text1->SetText("100");
        // Tab applies the value through the loss of focus, without an Enter, and the button is
        // next in the tab order.
        QTest::keyClick(s->Text1, Qt::Key_Tab);
        QCOMPARE(Params.U1, 100.0);
        QCOMPARE(s->focusWidget(), s->Command1);
    }

    void changeToModeThreeIsNoLossOfFocus()
    {
        auto s = ShownBench();
        QTest::mouseClick(s->Text1, Qt::LeftButton);
        s->Text1->SetText("100");
        // Disabling a box that has the focus takes the focus away. If that counted as leaving, the
        // 100 would be applied and the meters read once more, so six draws and 220 V show that it
        // did not.
        const auto before = testing::RndDraws();
        s->SetMode(ModeLoad);
        QCOMPARE(testing::RndDraws() - before, 6u);
        QCOMPARE(Params.U1, 220.0);
        QVERIFY(!s->Text1->isEnabled());
    }
};

// Supplies main with the application object that the widgets need. The moc file is included after
// it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestBench)
#include "test_bench.moc"
