// The wait box and the three characteristic charts: layouts, labels, the
// sweeps with their points and progress bar, faulty limits, the menu road.
#include "app/Form1.h"
#include "charts/Chrct_Wait.h"
#include "charts/HH_Chrct.h"
#include "charts/KZ_Chrct.h"
#include "charts/V_Chrct.h"
#include "forms/Twips.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace Module1;

// Registers the type with Qt's meta-type system, so that the first and last columns of twinSweep
// can carry vectors through QVariant.
Q_DECLARE_METATYPE(std::vector<double>)

namespace
{

// qRgb sets the alpha to 255, so these compare equal to a segment's stored colour only when that
// is opaque too; ColorNear masks the alpha out instead.
const QRgb kYellow = qRgb(255, 255, 0), kBlue = qRgb(0, 0, 255), kRed = qRgb(255, 0, 0);
// Serves as a voltage limit that no sweep can reach. The rows that use it expect an empty trace,
// which also shows that the load comes to an end.
const double kInf = std::numeric_limits<double>::infinity();

QStringList Captions(std::initializer_list<const forms::Label *> labels)
{
    // Keeps the order of the argument list, so a comparison with a QStringList checks which label
    // holds which text. It takes Caption(), which for the Greek letters differs from ShownText().
    // The pointers are dereferenced unchecked and must not be null.
    QStringList out;
    for (const forms::Label *l : labels)
        out << l->Caption();
    return out;
}

using testhelpers::StackIndex;

// Whether a pixel of the given colour lies within one pixel of (x, y) twips.
bool ColorNear(const QImage &image, double x, double y, QRgb color)
{
    // Twips become pixels by division and truncation: x = 5731.2 at 15 twips per pixel is 382.08,
    // so column 382 is the centre of the search.
    const int px = static_cast<int>(x / forms::kTwipsPerPixel);
    const int py = static_cast<int>(y / forms::kTwipsPerPixel);
    // The three by three block allows for the rounding of a drawn line's end. Pixels off the image
    // are skipped by valid(), and the mask drops the alpha byte so that only red, green and blue
    // count.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(px + dx, py + dy) &&
                (image.pixel(px + dx, py + dy) & 0xffffff) == (color & 0xffffff))
                return true;
    return false;
}

bool Near(double a, double b, double tolerance)
{
    // The tolerance itself still passes. A NaN on either side makes the comparison false, so a
    // curve that yields NaN fails the check.
    return std::fabs(a - b) <= tolerance;
}

// A chart of type C after its load, handed `waitBox`.
template <class C> std::unique_ptr<C> Loaded(charts::WaitBar waitBox = {})
{
    // The load handler is called directly, without showing the window. The sweep runs inside it,
    // so Drawn, the captions and Params.Mode are final when the chart is returned.
    auto c = std::make_unique<C>(waitBox);
    c->Form_Load();
    return c;
}

// The short-circuit or the no-load chart after its load, handed `waitBox`.
std::unique_ptr<charts::VoltageChart> LoadedTwin(bool shortCircuit, charts::WaitBar waitBox = {})
{
    // Both kinds are returned through their common base, which gives the twin tests one set of
    // labels and one Drawn to read.
    if (shortCircuit)
        return Loaded<KZ_Chrct>(waitBox);
    return Loaded<HH_Chrct>(waitBox);
}

// The wait box among the top-level windows (shown or not), or null.
Chrct_Wait *ExistingWaitBox()
{
    // Searching Qt's own list finds a box that a menu handler created itself and to which the test
    // has no pointer. With several boxes the first one found is returned.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<Chrct_Wait *>(w))
            return box;
    return nullptr;
}

// The pixels of a window's picture where `shown` and `bare` differ.
std::vector<QPoint> InkBetween(const QImage &shown, const QImage &bare)
{
    // The loop bounds come from `shown` alone, so both pictures must have the same size. Points
    // are gathered row by row; callers that need columns have to sort them out themselves.
    std::vector<QPoint> ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y))
                ink.push_back({x, y});
    return ink;
}

// Axis titles carry the subscripted letter at their start, legend texts at their end.
enum WhichLetter { FirstLetter, LastLetter };

// The ink of the first letter of `title` (or of its last letter on the
// line of `sub`) and the ink of `sub`, each taken from the rendered window
// with only one of the two shown.
std::pair<std::vector<QPoint>, std::vector<QPoint>>
LetterAndSubscript(QWidget *window, QWidget *title, QWidget *sub, WhichLetter which = FirstLetter)
{
    // Three pictures are taken: neither widget, the title alone, the subscript alone. Both must be
    // hidden before the first, because ink in `bare` would cancel out in the differences. At the
    // end both widgets are visible again.
    title->hide();
    sub->hide();
    const QImage bare = window->grab().toImage();
    title->show();
    std::vector<QPoint> titleInk = InkBetween(window->grab().toImage(), bare);
    title->hide();
    sub->show();
    const std::vector<QPoint> subInk = InkBetween(window->grab().toImage(), bare);
    title->show();
    // A legend wraps over several lines, and letters of different lines share columns. Without
    // this cut the column runs below would mix the lines.
    if (which == LastLetter) {
        // Only the line of the title that the subscript's top stands in.
        const int lineHeight = QFontMetrics(title->font()).lineSpacing();
        // The integer division rounds down to whole lines. With the title at y 100, the subscript
        // at y 120 and lines of 16 pixels, 20 / 16 * 16 is 16, so the line starts at 116.
        const int top = title->y() + (sub->y() - title->y()) / lineHeight * lineHeight;
        std::erase_if(titleInk,
                      [&](const QPoint &p) { return p.y() < top || p.y() >= top + lineHeight; });
    }
    // A letter is a run of inked columns.
    std::vector<bool> inked(window->width() + 1);
    // Marks a column as soon as one pixel in it is inked, whatever its row. Letters whose columns
    // touch would therefore count as a single letter.
    for (const QPoint &p : titleInk)
        inked[p.x()] = true;
    // begin and end bound a half-open range of columns. The first loop moves end over the blank
    // columns on the left, up to the first ink.
    int begin = 0, end = 0;
    while (end < window->width() && !inked[end])
        ++end;
    // Walks from run to run. With ink in columns 5 to 8 and 11 to 13, the first pass gives 5 to 9
    // (end excluded). FirstLetter stops there; LastLetter goes on to 11 to 14 and stops because no
    // further ink follows.
    for (;;) {
        begin = end;
        while (end < window->width() && inked[end])
            ++end;
        int next = end;
        while (next < window->width() && !inked[next])
            ++next;
        // The test comes before end is moved on, so that begin and end still enclose the run just
        // found when the loop is left.
        if (which == FirstLetter || next >= window->width())
            break;
        end = next;
    }
    // Back from columns to pixels: the letter is the title's ink inside the chosen range. It stays
    // empty if the title left no ink, which the caller checks for.
    std::vector<QPoint> letter;
    for (const QPoint &p : titleInk)
        if (p.x() >= begin && p.x() < end)
            letter.push_back(p);
    return {letter, subInk};
}

// The three chart kinds as a data table.
void ChartKindRows()
{
    // The numbers are values of Params.Chart and also indexes into the arrays of expected class
    // names in waitBoxOpensChartOnce and menuOpensCharts, so the three places must agree.
    QTest::addColumn<int>("chart");
    QTest::newRow("no load") << 1;
    QTest::newRow("short circuit") << 2;
    QTest::newRow("external") << 3;
}

// Runs `act` on the first modal window that is not the wait box.
void WhenChartModal(testhelpers::ModalAction act)
{
    // The wait box is shown modally too and comes first. Without the filter `act` would run on the
    // box instead of the chart. Call this before the call that opens the window, since that call
    // does not return until the window is closed.
    testhelpers::WhenModal(std::move(act),
                           [](QWidget *w) { return !qobject_cast<Chrct_Wait *>(w); });
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name with
// _data, if there is one. The tests set fields of the global Params, load a chart, which reads
// them, and then compare its captions and its Drawn trace. Tests with modal windows register a
// callback first, because the opening call blocks until that callback closes the chart.
class TestCharts : public QObject
{
    Q_OBJECT
  private slots:
    // A default-constructed QLocale is a copy of the current default, so this has to run before
    // init() replaces that default.
    void initTestCase() { userLocale_ = QLocale(); }
    // Qt Test calls this before every test function and again before every data row, so values a
    // row puts into Params do not have to be undone by the test itself.
    void init()
    {
        testhelpers::ResetRun();
        // The C locale fixes the decimal point in the captions. Tests that want a comma set their
        // own locale after this.
        QLocale::setDefault(QLocale::c());
    }
    // Runs after a failed row as well, so the Russian locale of the comma rows does not outlive
    // them.
    void cleanup() { QLocale::setDefault(userLocale_); }

    void waitBoxLayout()
    {
        Chrct_Wait w;
        QCOMPARE(w.FrameKind(), forms::Form::Frame::NoCaption);
        QCOMPARE(w.windowTitle(), QString());
        // Window sizes are in pixels, while the positions of the controls below are in twips, 15
        // to a pixel.
        QCOMPARE(w.size(), QSize(272, 89));
        QCOMPARE(w.Label1->Caption(), QString(" Пожалуйста , подождите..."));
        QCOMPARE(w.Label1->Font().size, 12.0);
        QVERIFY(w.Label1->Font().bold);
        QVERIFY(!w.Label1->Transparent());
        // Trough and bar share left, top and height, so changing only the bar's width fills the
        // trough from the left. The bar starts at 15 twips, one pixel; tests below use that value
        // to tell an untouched bar.
        QCOMPARE(QRectF(w.Shape1->Left(), w.Shape1->Top(), w.Shape1->Width(), w.Shape1->Height()),
                 QRectF(240, 840, 3615, 255));
        QCOMPARE(QRectF(w.Shape2->Left(), w.Shape2->Top(), w.Shape2->Width(), w.Shape2->Height()),
                 QRectF(240, 840, 15, 255));
        QCOMPARE(w.Shape1->FillColor(), QColor(255, 255, 255));
        QCOMPARE(w.Shape2->FillColor(), QColor(0, 0, 0));
        const QColor light(255, 255, 255), dark(64, 64, 64);
        QCOMPARE(w.Line1->Color(), light);
        QCOMPARE(w.Line2->Color(), light);
        QCOMPARE(w.Line3->Color(), dark);
        QCOMPARE(w.Line4->Color(), dark);
        QCOMPARE(w.Line5->Color(), dark);
        QCOMPARE(w.Line6->Color(), light);
        QCOMPARE(w.Line7->Color(), dark);
        QCOMPARE(w.Line8->Color(), light);
        // At y 1080 the line lies in pixel row 72, the last row of the trough, which begins in row
        // 56 (840 / 15) and is 17 rows high.
        QCOMPARE(QLineF(w.Line6->X1(), w.Line6->Y1(), w.Line6->X2(), w.Line6->Y2()),
                 QLineF(240, 1080, 3840, 1080));
        // 4080 twips are 272 pixels, the width of the window checked above.
        QCOMPARE(QLineF(w.Line4->X1(), w.Line4->Y1(), w.Line4->X2(), w.Line4->Y2()),
                 QLineF(4080, 0, 4080, 1320));
        // Lines over both rectangles, the bar over the trough, all over the text.
        QVERIFY(StackIndex(w.Label1) < StackIndex(w.Shape1));
        QVERIFY(StackIndex(w.Shape1) < StackIndex(w.Shape2));
        // Line8 is left out of the list because it is the upper bound of the comparison: it must
        // lie above all the other lines.
        for (const QWidget *line : {w.Line1, w.Line2, w.Line3, w.Line4, w.Line5, w.Line6, w.Line7})
            QVERIFY(StackIndex(w.Shape2) < StackIndex(line) &&
                    StackIndex(line) < StackIndex(w.Line8));
        // The timer is already running after construction, so the box ticks by itself once an
        // event loop runs. Tests that run the loop without wanting a chart must switch the timer
        // off.
        QCOMPARE(w.Timer1->Interval(), 1);
        QVERIFY(w.Timer1->Enabled());
    }

    // A new width of the bar is painted before SetWidth returns, without the
    // event loop; a change within the same pixel paints nothing.
    void barRepaintsAtOnce()
    {
        Chrct_Wait w;
        // Waiting for the first paint runs the event loop. A tick during that wait could open a
        // modal chart and hold up the test.
        w.Timer1->SetEnabled(false);
        w.show();
        QTRY_VERIFY(w.WasPainted());
        // Handles events still queued from showing the window; a late paint would otherwise be
        // counted below.
        testhelpers::Settle();
        // A bool is added for each event seen, so paints grows by one per paint event. Returning
        // false passes the event on, and the bar is still drawn.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } counter;
        w.Shape2->installEventFilter(&counter);
        // 21 twips are 1.4 pixels and fall into the same single pixel as the initial 15, so there
        // is nothing new to paint.
        w.Shape2->SetWidth(21);
        QCOMPARE(counter.paints, 0);
        // 1800 twips are 120 pixels. The event loop does not run between this call and the check,
        // so the one paint must have happened inside SetWidth.
        w.Shape2->SetWidth(1800);
        QCOMPARE(counter.paints, 1);
        QCOMPARE(w.Shape2->width(), 120);
        w.Unload();
    }

    void chartReachesOnlyTheBoxItIsHanded_data()
    {
        QTest::addColumn<bool>("external");
        QTest::addColumn<double>("lastBar"); // at the trough's laid-out 3615 twips
        // The built-in sweep fits an end at 242 V (220 times 1.1), with its last point at 241.667
        // V: 241.667 / 242 * 3615 is about 3610.02.
        QTest::newRow("no load") << false << 3610.0208;
        // The bar stands for the load resistance out of 10000 ohm. The last step falls a little
        // short of that, so the bar does not quite fill the trough.
        QTest::newRow("external") << true << 3613.4705;
    }

    // A chart moves and closes only the wait box it was handed: the box's
    // trough gives the full length, its bar the widths.
    void chartReachesOnlyTheBoxItIsHanded()
    {
        QFETCH(bool, external);
        QFETCH(double, lastBar);
        // The return type is spelled out because the two branches build different classes; both
        // convert to the common base ChartWindow.
        auto loaded = [&](charts::WaitBar box) -> std::unique_ptr<charts::ChartWindow> {
            if (external)
                return Loaded<V_Chrct>(box);
            return LoadedTwin(false, box);
        };
        Chrct_Wait w;
        // A trough shorter than the laid-out 3615 twips makes it visible whether a chart scales
        // its bar to this box or to the default length.
        w.Shape1->SetWidth(1200);
        {
            // A default WaitBar names no box. The chart must leave `w` alone although it exists,
            // and still record its widths against 3615 twips.
            const auto other = loaded({});
            QVERIFY(!w.IsUnloaded());
            QCOMPARE(w.Shape2->Width(), 15.0f);
            QVERIFY(Near(other->Drawn.barWidths.back(), lastBar, 0.001));
        }
        const auto c = loaded(w.Progress());
        QVERIFY(w.IsUnloaded());
        // The widths shrink in proportion to the trough: without load 3610.0208 * 1200 / 3615
        // gives about 1198.35.
        QVERIFY(Near(c->Drawn.barWidths.back(), lastBar * 1200 / 3615, 0.01));
        // The bar's width stays readable after the box has been unloaded, since the object itself
        // still lives in this function.
        QCOMPARE(w.Shape2->Width(), c->Drawn.barWidths.back());
    }

    void tickWithoutChartOpensNothing_data()
    {
        // The chart numbers are 1 to 3. The rows take the values next to that range on both sides
        // and the largest one that fits the std::uint8_t field.
        QTest::addColumn<int>("chart");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("255") << 255;
    }
    void tickWithoutChartOpensNothing()
    {
        QFETCH(int, chart);
        Params.Chart = static_cast<std::uint8_t>(chart);
        // Loading a chart writes its own mode into Params.Mode, so a mode still at ModeNone
        // afterwards shows that no chart was loaded.
        Params.Mode = ModeNone;
        Chrct_Wait w;
        // Calls the handler directly, without event loop or timer, so the outcome depends on
        // Params.Chart alone.
        w.Timer1_Timer();
        QVERIFY(!w.IsUnloaded());
        QCOMPARE(w.Shape2->Width(), 15.0f);
        QCOMPARE(Params.Mode, ModeNone);
    }

    // The box is painted before its only tick; the tick opens the chart, which
    // closes the box before it shows.
    void waitBoxOpensChartOnce_data() { ChartKindRows(); }
    void waitBoxOpensChartOnce()
    {
        QFETCH(int, chart);
        Params.Chart = static_cast<std::uint8_t>(chart);
        Chrct_Wait w;
        int ticks = 0;
        bool paintedAtTick = false;
        // The original handler is copied and called from the wrapper. The wrapper has to be in
        // place before ShowModal, as the timer fires while that call is running.
        auto tick = w.Timer1->Tick;
        w.Timer1->Tick = [&] {
            ++ticks;
            paintedAtTick = w.WasPainted();
            tick();
        };
        QString kind;
        bool boxHidden = false;
        // The callback only stores what it sees; the checks follow after ShowModal. A failing
        // QCOMPARE merely returns from the function it stands in, which here would leave the chart
        // open and the test blocked.
        WhenChartModal([&](QWidget *shown) {
            kind = shown->metaObject()->className();
            boxHidden = !w.isVisible() && w.IsUnloaded();
            // Runs the event loop while the chart is open, which gives a timer left running the
            // chance to tick again and be counted.
            testhelpers::Settle();
            // Closing the chart ends its modal loop, and with it the tick and the ShowModal of the
            // box.
            static_cast<forms::Form *>(shown)->Unload();
        });
        w.ShowModal();
        QCOMPARE(ticks, 1);
        QVERIFY(paintedAtTick);
        QVERIFY(boxHidden);
        // The empty first entry shifts the names so that the chart number serves as the index.
        const char *expected[] = {"", "HH_Chrct", "KZ_Chrct", "V_Chrct"};
        QCOMPARE(kind, QString(expected[chart]));
        QVERIFY(!w.isVisible());
    }

    void twinLayout_data()
    {
        QTest::addColumn<bool>("shortCircuit");
        QTest::newRow("no load") << false;
        QTest::newRow("short circuit") << true;
    }
    void twinLayout()
    {
        QFETCH(bool, shortCircuit);
        std::unique_ptr<charts::VoltageChart> chart;
        // The chart is built but not loaded: the value labels still have their laid-out state,
        // such as the empty caption of Label13.
        if (shortCircuit)
            chart = std::make_unique<KZ_Chrct>();
        else
            chart = std::make_unique<HH_Chrct>();
        const charts::VoltageChart &c = *chart;
        QCOMPARE(c.windowTitle(), shortCircuit ? QString("Характеристики короткого замыкания")
                                               : QString("Характеристики холостого хода"));
        QCOMPARE(c.FrameKind(), forms::Form::Frame::Tool);
        QCOMPARE(c.size(), QSize(761, 474));
        QCOMPARE(c.palette().color(QPalette::Window), QColor(192, 192, 192));
        // The subscript is the main difference between the two layouts: a Cyrillic К for the short
        // circuit and a zero for no load.
        const QString sub = shortCircuit ? "К" : "0";
        QCOMPARE(Captions({c.Label32[0], c.Label32[1], c.Label32[2], c.Label32[3], c.Label32[4],
                           c.Label32[5], c.Label32[6], c.Label32[7], c.Label32[8]}),
                 QStringList({sub, sub, sub, "1", sub, "j", sub, "j", sub}));
        // The caption keeps the letter j, which stands for phi in the Symbol face, while ShownText
        // gives the real Greek character to draw.
        QCOMPARE(c.Label32[5]->ShownText(), QString("ϕ"));
        QCOMPARE(c.Label32[7]->Font().name, QString("Symbol"));
        QCOMPARE(Captions({c.Label3[0], c.Label3[1], c.Label3[2], c.Label3[3], c.Label2}),
                 QStringList({"P  , Вт", "cos", "I   , А", "cos", "U  , В"}));
        QCOMPARE(Captions({c.Label26[0], c.Label30, c.Label26[1]}),
                 QStringList({"Потребляемый ток , I", "Потребляемая мощность , P",
                              "Коэффициент мощности"}));
        QVERIFY(c.Label26[0]->WordWrap());
        QCOMPARE(c.Label26[0]->Alignment(), forms::Align::Center);
        QCOMPARE(c.Label30->Alignment(), forms::Align::Left);
        QCOMPARE(Captions({c.Label14, c.Label15[0], c.Label15[1]}), QStringList({"0", "0", "0"}));
        QCOMPARE(c.Label13->Caption(), QString());
        QCOMPARE(c.Label13->Width(), 735.0f);
        QCOMPARE(c.Label8->Left(), 6000.0f);
        QCOMPARE(c.Label16[1]->Top(), 4320.0f);
        QCOMPARE(c.Label20[0]->Alignment(), forms::Align::Right);
        QCOMPARE(c.Label32[6]->Font().name, QString("Small Fonts"));
        QVERIFY(c.Label32[6]->Transparent());
        QVERIFY(!c.Label3[1]->Transparent());
        QVERIFY(c.Label3[3]->Transparent());
        // The horizontal axis runs along y 5160 and ends at x 3240. That end is the origin where
        // the curves in twinSweep start.
        QCOMPARE(QLineF(c.Line3->X1(), c.Line3->Y1(), c.Line3->X2(), c.Line3->Y2()),
                 QLineF(10440, 5160, 3240, 5160));
        QCOMPARE(c.Line3->BorderWidth(), 2);
        QCOMPARE(c.Line14->X1(), 9240.0f);
        QCOMPARE(c.Line24->Y1(), 1560.0f);
        QCOMPARE(c.Line19[0]->X1(), 1200.0f);
        QCOMPARE(c.Line18[0]->Color(), QColor(0, 0, 255));
        QCOMPARE(c.Line25->Color(), QColor(255, 0, 0));
        QCOMPARE(c.Line18[1]->Color(), QColor(255, 255, 0));
        QCOMPARE(c.Line18[1]->BorderWidth(), 3);
        QCOMPARE(c.Command1->text(), QString("OK"));
        // A few pairs of the stacking order, back to front.
        const QList<const QWidget *> order = {
            c.Shape1,     c.Line2,      c.Line3,     c.Label4,     c.Label8,    c.Line5,
            c.Label25,    c.Label26[0], c.Line18[0], c.Label16[1], c.Line19[1], c.Line1[1],
            c.Label30,    c.Label32[0], c.Label3[1], c.Line1[0],   c.Line19[0], c.Label32[5],
            c.Label26[1], c.Label32[7], c.Label3[3], c.Label32[8], c.Command1};
        // The message is the index of the upper widget of the failing pair, which tells where in
        // the list the order breaks.
        for (int n = 1; n < order.size(); ++n)
            QVERIFY2(StackIndex(order[n - 1]) < StackIndex(order[n]),
                     qPrintable(QString::number(n)));
        QCOMPARE(StackIndex(c.Shape1), 0);
        QCOMPARE(StackIndex(c.Command1), c.children().size() - 1);
    }

    // Like twinLayout this looks at the form before its load. The captions from 0 to 100 of the
    // percent axis belong to the layout, whereas the amperes and volts are filled in by Form_Load.
    void externalLayout()
    {
        V_Chrct c;
        QCOMPARE(c.windowTitle(), QString("Внешняя характеристика"));
        QCOMPARE(c.size(), QSize(681, 452));
        QCOMPARE(c.palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(Captions({c.Label3[0], c.Label3[1], c.Label4[1], c.Label5[1], c.Label6[1],
                           c.Label7[1], c.Label8[1]}),
                 QStringList({"0", "0", "20", "40", "60", "80", "100"}));
        QCOMPARE(Captions({c.Label24[0], c.Label32[3], c.Label3[2], c.Label34, c.Label1[2],
                           c.Label32[2], c.Label28[0], c.Label29, c.Label28[1], c.Label32[0]}),
                 QStringList({"U  , В", "2", "h  ", ",%", "I   , А", "2", "КПД ,", "h",
                              "Напряжение на вторичной обмотке , U", "2"}));
        // As with phi, the caption is the Symbol letter h and the text shown is the Greek eta.
        QCOMPARE(c.Label29->ShownText(), QString("η"));
        QVERIFY(!c.Label3[2]->Transparent());
        QVERIFY(c.Label34->Transparent());
        QVERIFY(!c.Label28[1]->Transparent());
        QVERIFY(c.Label28[1]->WordWrap());
        QCOMPARE(c.Label18->Width(), 735.0f);
        QCOMPARE(c.Label9->Left(), 2520.0f);
        QCOMPARE(c.Line12->X1(), 8160.0f);
        QCOMPARE(c.Line17[0]->Y1(), 1560.0f);
        QCOMPARE(c.Line13[1]->X1(), 1080.0f);
        QCOMPARE(c.Line18[1]->Color(), QColor(0, 0, 255));
        QCOMPARE(c.Line25->Color(), QColor(255, 0, 0));
        QCOMPARE(StackIndex(c.Shape1), 0);
        QVERIFY(StackIndex(c.Label28[1]) < StackIndex(c.Label32[0]));
        QVERIFY(StackIndex(c.Label34) < StackIndex(c.Label3[2]));
        QCOMPARE(StackIndex(c.Command1), c.children().size() - 1);
    }

    // The letter of a centred axis title starts left of its subscript, with
    // the whole title inside its label, in whatever face the system shows.
    void centredTitlesSetLetterBeforeSubscript()
    {
        // Both windows are kept for the whole function, because the list below holds bare pointers
        // to their labels.
        HH_Chrct hh;
        V_Chrct v;
        const std::pair<const forms::Label *, const forms::Label *> titles[] = {
            {hh.Label3[2], hh.Label32[2]},
            {hh.Label3[0], hh.Label32[1]},
            {v.Label1[2], v.Label32[2]}};
        for (const auto &[title, sub] : titles) {
            // Measures the text as it is drawn, not the caption, with the font the label really
            // got on this system.
            const double text = QFontMetricsF(title->font()).horizontalAdvance(title->ShownText());
            // Centring leaves half of the spare width on the left: a text of 40 pixels in a label
            // of 50 starts 5 pixels in. A text wider than its label gives a start left of the
            // label, which the next check rejects.
            const double start = title->x() + (title->width() - text) / 2;
            QVERIFY2(start >= title->x(), qPrintable(title->Caption()));
            QVERIFY2(start <= sub->x() - 2, qPrintable(title->Caption()));
        }
    }

    // The widened blanks of a title belong to the label's font: a later
    // change of the font's size, weight, slant or face keeps them.
    void widenedBlanksOutlastFontChanges_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"size", "bold", "italic", "font"})
            QTest::newRow(change) << QString(change);
    }
    void widenedBlanksOutlastFontChanges()
    {
        QFETCH(QString, change);
        HH_Chrct hh;
        forms::Label *title = hh.Label3[0];
        // Read before the change as the value to be kept. It must be above zero, or the comparison
        // at the end would also pass for a label without widened blanks.
        const qreal widened = title->font().wordSpacing();
        QVERIFY(widened > 0);
        if (change == QLatin1String("size"))
            title->SetFontSize(12);
        else if (change == QLatin1String("bold"))
            title->SetFontBold(false);
        else if (change == QLatin1String("italic"))
            title->SetFontItalic(false);
        else
            title->SetFont(forms::FontSpec{.name = "MS Serif", .size = 9.75});
        // SetFont replaces the whole font description, yet the spacing must survive it just as it
        // survives the setters for a single property.
        QCOMPARE(title->font().wordSpacing(), widened);
    }

    // A subscript of an axis title stands right of its letter and reaches
    // below it, without a pixel of the two in common, on the rendered window.
    void subscriptsBesideTheirLetters_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("title");
        QTest::newRow("no load, P0") << 1 << "power";
        QTest::newRow("short circuit, Pk") << 2 << "power";
        QTest::newRow("no load, I0") << 1 << "current";
        QTest::newRow("short circuit, Ik") << 2 << "current";
        QTest::newRow("external, I2") << 3 << "current";
        QTest::newRow("no load, legend I0") << 1 << "current legend";
        QTest::newRow("short circuit, legend Pk") << 2 << "power legend";
    }
    void subscriptsBesideTheirLetters()
    {
        QFETCH(int, chart);
        QFETCH(QString, title);
        // In a legend text the subscripted letter is the last one, so the title name in the data
        // row also decides which letter is cut out.
        const bool legend = title.endsWith(QLatin1String("legend"));
        // The window owns both labels. The raw pointers are taken before the chart is moved into
        // it and stay valid, since moving a unique_ptr does not move the chart.
        std::unique_ptr<forms::Form> window;
        QWidget *letterLabel, *sub;
        if (chart == 3) {
            auto v = std::make_unique<V_Chrct>();
            letterLabel = v->Label1[2];
            sub = v->Label32[2];
            window = std::move(v);
        } else {
            // Both branches are wrapped in the base pointer because the conditional operator needs
            // one common type.
            auto c = chart == 1 ? std::unique_ptr<charts::VoltageChart>(new HH_Chrct)
                                : std::unique_ptr<charts::VoltageChart>(new KZ_Chrct);
            if (title == QLatin1String("power"))
                letterLabel = c->Label3[0], sub = c->Label32[1];
            else if (title == QLatin1String("current"))
                letterLabel = c->Label3[2], sub = c->Label32[2];
            else if (title == QLatin1String("power legend"))
                letterLabel = c->Label30, sub = c->Label32[0];
            else
                letterLabel = c->Label26[0], sub = c->Label32[6];
            window = std::move(c);
        }
        const auto [letter, ink] =
            LetterAndSubscript(window.get(), letterLabel, sub, legend ? LastLetter : FirstLetter);
        // An empty set would let the comparisons below run on their starting values and say
        // nothing about the drawing.
        QVERIFY(!letter.empty() && !ink.empty());
        // The maxima start at 0 and the minimum at the window's width, so the first pixel replaces
        // them.
        int letterRight = 0, letterBottom = 0, subLeft = window->width(), subBottom = 0;
        for (const QPoint &p : letter) {
            letterRight = std::max(letterRight, p.x());
            letterBottom = std::max(letterBottom, p.y());
        }
        for (const QPoint &p : ink) {
            subLeft = std::min(subLeft, p.x());
            subBottom = std::max(subBottom, p.y());
        }
        const QString where = QString("letter ends at x %1, y %2; subscript starts at x %3")
                                  .arg(letterRight)
                                  .arg(letterBottom)
                                  .arg(subLeft);
        // A strict comparison of columns: if the subscript starts right of the letter's last
        // column, the two cannot share a pixel in any row.
        QVERIFY2(subLeft > letterRight, qPrintable(where));
        // Only the lowest rows are compared. The subscript may overlap the letter in height as
        // long as it ends deeper.
        QVERIFY2(subBottom > letterBottom, qPrintable(where));
        // The subscript stays in its label.
        QVERIFY2(subLeft >= sub->x() && subLeft < sub->x() + sub->width(), qPrintable(where));
    }

    // Axis labels of the twins, from the worked values and the edge cases.
    void twinLabels_data()
    {
        QTest::addColumn<bool>("shortCircuit");
        QTest::addColumn<double>("U1h");
        QTest::addColumn<double>("uk");
        // Holds the code of the decimal character. A comma selects the Russian locale in the test,
        // anything else the C locale.
        QTest::addColumn<uint>("separator");
        QTest::addColumn<QStringList>("volts");
        QTest::addColumn<QStringList>("amps");
        QTest::addColumn<QStringList>("watts");
        QTest::addColumn<QStringList>("factors");
        const QStringList factors{"1", "0.8", "0.6", "0.4", "0.2"};
        // The labels of an axis that has no usable limit to go by; the rows with a negative or
        // zero limit expect them.
        const QStringList tens{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
        const QStringList tenthAmps{"0.1", "0.08", "0.06", "0.04", "0.02"};
        const QStringList tenWatts{"10", "8", "6", "4", "2"};
        // The sweep ends at 242 V (220 times 1.1), and the axis is rounded up to 250, which gives
        // ten labels 25 apart.
        QTest::newRow("no load, built-in")
            << false << 220.0 << 12.5 << uint('.')
            << QStringList{"250", "225", "200", "175", "150", "125", "100", "75", "50", "25"}
            << QStringList{"0.15", "0.12", "0.09", "0.06", "0.03"}
            << QStringList{"15", "12", "9", "6", "3"} << factors;
        QTest::newRow("no load, built-in, comma")
            << false << 220.0 << 12.5 << uint(',')
            << QStringList{"250", "225", "200", "175", "150", "125", "100", "75", "50", "25"}
            << QStringList{"0,15", "0,12", "0,09", "0,06", "0,03"}
            << QStringList{"15", "12", "9", "6", "3"}
            << QStringList{"1", "0,8", "0,6", "0,4", "0,2"};
        // 240 times 1.1 is 264, which takes the axis to 300 in steps of 30. The current and power
        // axes are chosen afresh as well.
        QTest::newRow("no load, 240 V")
            << false << 240.0 << 12.5 << uint('.')
            << QStringList{"300", "270", "240", "210", "180", "150", "120", "90", "60", "30"}
            << QStringList{"0.35", "0.28", "0.21", "0.14", "0.07"} << tenWatts << factors;
        QTest::newRow("no load, negative")
            << false << -100.0 << 12.5 << uint('.') << tens << tenthAmps << tenWatts << factors;
        // 12.5 percent of 220 V is 27.5 V, and 1.2 times that is 33. The axis goes to 35 in steps
        // of 3.5, so some labels need a decimal place.
        QTest::newRow("short circuit, built-in")
            << true << 220.0 << 12.5 << uint('.')
            << QStringList{"35", "31.5", "28", "24.5", "21", "17.5", "14", "10.5", "7", "3.5"}
            << QStringList{"0.25", "0.2", "0.15", "0.1", "0.05"} << tenWatts << factors;
        QTest::newRow("short circuit, built-in, comma")
            << true << 220.0 << 12.5 << uint(',')
            << QStringList{"35", "31,5", "28", "24,5", "21", "17,5", "14", "10,5", "7", "3,5"}
            << QStringList{"0,25", "0,2", "0,15", "0,1", "0,05"} << tenWatts
            << QStringList{"1", "0,8", "0,6", "0,4", "0,2"};
        QTest::newRow("short circuit, negative")
            << true << 220.0 << -5.0 << uint('.') << tens << tenthAmps << tenWatts << factors;
        // A nominal voltage of 0 makes the short-circuit limit 0 too, whatever uk is; the axes
        // fall back to the same labels as for a negative limit.
        QTest::newRow("short circuit, limit 0")
            << true << 0.0 << 12.5 << uint('.') << tens << tenthAmps << tenWatts << factors;
    }
    void twinLabels()
    {
        QFETCH(bool, shortCircuit);
        QFETCH(double, U1h);
        QFETCH(double, uk);
        QFETCH(uint, separator);
        QFETCH(QStringList, volts);
        QFETCH(QStringList, amps);
        QFETCH(QStringList, watts);
        QFETCH(QStringList, factors);
        // Params and the locale must be set before the chart is loaded, because the captions are
        // composed during the load.
        Params.U1h = U1h;
        Params.uk = uk;
        QLocale::setDefault(separator == ',' ? QLocale(QLocale::Russian) : QLocale::c());
        const auto chart = LoadedTwin(shortCircuit);
        const charts::VoltageChart &c = *chart;
        // The labels are listed from the largest value down to the smallest, in the order of the
        // expected lists.
        QCOMPARE(Captions({c.Label13, c.Label12, c.Label11, c.Label10, c.Label9, c.Label8, c.Label7,
                           c.Label6, c.Label5, c.Label4}),
                 volts);
        QCOMPARE(Captions({c.Label20[1], c.Label19[1], c.Label18[1], c.Label17[1], c.Label16[1]}),
                 amps);
        QCOMPARE(Captions({c.Label25, c.Label24, c.Label23, c.Label22, c.Label21}), watts);
        QCOMPARE(Captions({c.Label20[0], c.Label19[0], c.Label18[0], c.Label17[0], c.Label16[0]}),
                 factors);
        // The load also records which experiment is running; the two twins differ in this value.
        QCOMPARE(Params.Mode, shortCircuit ? ModeShortCircuit : ModeNoLoad);
    }

    // The sweeps of the twins: points, their first and last values, the bar.
    // first and last hold x, yI, yP, yC of the first and the last point.
    void twinSweep_data()
    {
        QTest::addColumn<bool>("shortCircuit");
        QTest::addColumn<double>("U1h");
        QTest::addColumn<double>("uk");
        QTest::addColumn<int>("points");
        QTest::addColumn<std::vector<double>>("first");
        QTest::addColumn<std::vector<double>>("last");
        QTest::addColumn<double>("lastBar");
        // NaN marks a value that the row leaves unchecked; twinSweep skips it with isnan.
        const double nan = std::nan("");
        // The points are 10 twips apart, and 600 steps make up the axis of 250 V. Up to 242 V
        // there is room for 580 steps, so there are 581 points and the last one is at 3240 + 5800
        // = 9040.
        QTest::newRow("no load, built-in")
            << false << 220.0 << 12.5 << 581 << std::vector<double>{3240, 5160, 5160, 2094.22}
            << std::vector<double>{9040, 1921.53, 2693.93, 4025.64} << 3610.0208;
        // The limit of 264 V is exactly 528 steps of 0.5 V. The end value itself is drawn, which
        // gives 529 points and a completely filled bar.
        QTest::newRow("no load, whole end value")
            << false << 240.0 << 12.5 << 529 << std::vector<double>{3240, 5160, 5160, 2094.22}
            << std::vector<double>{8520, nan, nan, nan} << 3615.0;
        // The limit of 0.011 V is smaller than one step of the 10 V axis, so only the point at
        // zero is drawn and the bar ends at 0.
        QTest::newRow("no load, E below 1")
            << false << 0.01 << 12.5 << 1 << std::vector<double>{3240, 5160, 5160, 2094.22}
            << std::vector<double>{3240, 5160, 5160, 2094.22} << 0.0;
        // Without a point the bar is not moved either and keeps its initial 15 twips.
        QTest::newRow("no load, negative") << false << -100.0 << 12.5 << 0 << std::vector<double>{}
                                           << std::vector<double>{} << 15.0;
        QTest::newRow("no load, limit 0")
            << false << 0.0 << 12.5 << 0 << std::vector<double>{} << std::vector<double>{} << 15.0;
        QTest::newRow("no load, infinite limit")
            << false << kInf << 12.5 << 0 << std::vector<double>{} << std::vector<double>{} << 15.0;
        // Millions of volts: the sweep stops at the window's right edge (11415).
        QTest::newRow("no load, megavolts")
            << false << 1e7 << 12.5 << 818 << std::vector<double>{3240, 5160, 5160, 2094.22}
            << std::vector<double>{11410, nan, nan, nan} << nan;
        // A limit of 33 V on an axis of 35 V allows 565 whole steps, hence 566 points, the last at
        // 3240 + 5650 = 8890. The yellow curve stays level at 2135.28.
        QTest::newRow("short circuit, built-in")
            << true << 220.0 << 12.5 << 566 << std::vector<double>{3240, 5160, 5160, 2135.28}
            << std::vector<double>{8890, 2059.23, 3013.37, 2135.28} << 3610.44;
        // 10 percent of 250 V times 1.2 is 30 V, which fills the axis exactly: 600 steps, 601
        // points and the last one at 9240.
        QTest::newRow("short circuit, whole end value")
            << true << 250.0 << 10.0 << 601 << std::vector<double>{3240, 5160, 5160, 2135.28}
            << std::vector<double>{9240, nan, nan, 2135.28} << 3615.0;
        QTest::newRow("short circuit, E below 1")
            << true << 220.0 << 0.005 << 1 << std::vector<double>{3240, 5160, 5160, 2135.28}
            << std::vector<double>{3240, 5160, 5160, 2135.28} << 0.0;
        QTest::newRow("short circuit, negative")
            << true << 220.0 << -5.0 << 0 << std::vector<double>{} << std::vector<double>{} << 15.0;
        // Here the curve runs past the end of a 600-step axis at 9240: 720 steps of 10 twips lead
        // to 10440, still inside the window.
        QTest::newRow("short circuit, 120 kV")
            << true << 100000.0 << 100.0 << 721 << std::vector<double>{3240, 5160, 5160, 2135.28}
            << std::vector<double>{10440, nan, nan, 2135.28} << nan;
        // The sweep has to stop at the window edge: 817 steps reach 11410, and the next point at
        // 11420 would lie beyond 11415.
        QTest::newRow("short circuit, megavolts")
            << true << 1e7 << 100.0 << 818 << std::vector<double>{3240, 5160, 5160, 2135.28}
            << std::vector<double>{11410, nan, nan, 2135.28} << nan;
    }
    void twinSweep()
    {
        QFETCH(bool, shortCircuit);
        QFETCH(double, U1h);
        QFETCH(double, uk);
        QFETCH(int, points);
        QFETCH(std::vector<double>, first);
        QFETCH(std::vector<double>, last);
        QFETCH(double, lastBar);
        Params.U1h = U1h;
        Params.uk = uk;
        // Handed to the chart, though never shown here. It is declared first and so outlives the
        // chart that holds its WaitBar.
        Chrct_Wait wait;
        const auto chart = LoadedTwin(shortCircuit, wait.Progress());
        const charts::Trace &t = chart->Drawn;
        // The box must be closed for an empty sweep too, or it would stay open in front of the
        // user.
        QVERIFY(wait.IsUnloaded());
        // Each point adds three segments, one per curve, but a single bar width. The index
        // arithmetic below depends on this.
        QCOMPARE(int(t.segments.size()), 3 * points);
        QCOMPARE(int(t.barWidths.size()), points);
        for (int n = 0; n < points; ++n) {
            QCOMPARE(t.segments[3 * n].color, kYellow);
            QCOMPARE(t.segments[3 * n + 1].color, kBlue);
            QCOMPARE(t.segments[3 * n + 2].color, kRed);
            // Each segment starts where the one of the same curve ended.
            if (n > 0)
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(t.segments[3 * n + c].y1, t.segments[3 * n + c - 3].y2);
        }
        for (const charts::Segment &s : t.segments)
            QVERIFY(s.x2 <= chart->ClientWidthTwips());
        // Must return before the first segments are read, as the trace is empty here. A fully
        // transparent image confirms that nothing was drawn past the trace.
        if (points == 0) {
            QCOMPARE(wait.Shape2->Width(), 15.0f);
            const QImage &image = chart->Surface();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QCOMPARE(qAlpha(image.pixel(x, y)), 0);
            return;
        }
        // The first step starts at the origin; yellow, blue, red.
        const charts::Segment &c0 = t.segments[0], &i0 = t.segments[1], &p0 = t.segments[2];
        QCOMPARE(QPointF(c0.x1, c0.y1), QPointF(3240, 5160));
        QCOMPARE(QPointF(i0.x1, i0.y1), QPointF(3240, 5160));
        QCOMPARE(QPointF(p0.x1, p0.y1), QPointF(3240, 5160));
        // The trace is ordered yellow, blue, red, the columns of the table current, power, factor.
        // Both arrays follow the table, so that entry c belongs to first[c + 1] and last[c + 1].
        // With a single point, start and end are the same segments.
        const charts::Segment *end[] = {&t.segments[3 * points - 2], &t.segments[3 * points - 1],
                                        &t.segments[3 * points - 3]};
        const charts::Segment *start[] = {&i0, &p0, &c0};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(start[c]->x2, float(first[0]));
            QVERIFY2(Near(start[c]->y2, first[c + 1], 0.01), qPrintable(QString::number(c)));
            QCOMPARE(end[c]->x2, float(last[0]));
            // Without the test for NaN, Near would return false and fail the row.
            if (!std::isnan(last[c + 1]))
                QVERIFY2(Near(end[c]->y2, last[c + 1], 0.01), qPrintable(QString::number(c)));
        }
        // The sweep starts at zero voltage, so its first bar width is 0, below the 15 twips of the
        // layout.
        QCOMPARE(t.barWidths.front(), 0.0f);
        if (!std::isnan(lastBar)) {
            QVERIFY(Near(t.barWidths.back(), lastBar, 0.005));
            QCOMPARE(wait.Shape2->Width(), t.barWidths.back());
        }
        // The last points reach the backing image in their colours.
        const QImage &image = chart->Surface();
        // Looks for pixels only where the row gives real end values and the curve has some length.
        // In this table those are the two built-in rows.
        if (points > 1 && last[0] < 10000 && !std::isnan(last[1])) {
            QVERIFY(ColorNear(image, end[0]->x2, end[0]->y2, kBlue));
            QVERIFY(ColorNear(image, end[1]->x2, end[1]->y2, kRed));
        }
    }

    void externalLabels_data()
    {
        QTest::addColumn<double>("I2h");
        QTest::addColumn<uint>("separator");
        QTest::addColumn<QStringList>("amps");
        QTest::addColumn<QStringList>("volts");
        // At 1 A the current axis goes to 1.5 A in steps of 0.15. The decimal places differ from
        // label to label because trailing zeros are dropped.
        QTest::newRow("built-in") << 1.0 << uint('.')
                                  << QStringList{"1.5",  "1.35", "1.2",  "1.05", "0.9",
                                                 "0.75", "0.6",  "0.45", "0.3",  "0.15"}
                                  << QStringList{"30", "24", "18", "12", "6"};
        QTest::newRow("built-in, comma")
            << 1.0 << uint(',') << QStringList{"1,5",  "1,35", "1,2",  "1,05", "0,9",
                                               "0,75", "0,6",  "0,45", "0,3",  "0,15"}
            << QStringList{"30", "24", "18", "12", "6"};
        // A nominal current this small leaves nothing to sweep, see externalWithoutCurves, but the
        // axes still get their labels.
        QTest::newRow("RhMin above 10000 ohm")
            << 0.001 << uint('.') << QStringList{"0.1",  "0.09", "0.08", "0.07", "0.06",
                                                 "0.05", "0.04", "0.03", "0.02", "0.01"}
            << QStringList{"30", "24", "18", "12", "6"};
    }
    void externalLabels()
    {
        QFETCH(double, I2h);
        QFETCH(uint, separator);
        QFETCH(QStringList, amps);
        QFETCH(QStringList, volts);
        Params.I2h = I2h;
        // The locale has to be in force before Form_Load, which turns the numbers into text.
        QLocale::setDefault(separator == ',' ? QLocale(QLocale::Russian) : QLocale::c());
        V_Chrct c;
        c.Form_Load();
        QCOMPARE(Captions({c.Label18, c.Label17, c.Label16, c.Label15, c.Label14, c.Label13,
                           c.Label12, c.Label11, c.Label10, c.Label9}),
                 amps);
        // Index 0 holds the voltage labels, index 1 the percent labels of the layout, which the
        // load must leave as they are.
        QCOMPARE(Captions({c.Label8[0], c.Label7[0], c.Label6[0], c.Label5[0], c.Label4[0]}),
                 volts);
        QCOMPARE(Captions({c.Label8[1], c.Label4[1]}), QStringList({"100", "20"}));
        QCOMPARE(Params.Mode, ModeLoad);
    }

    void externalSweepBuiltIn()
    {
        Chrct_Wait wait;
        V_Chrct c(wait.Progress());
        c.Form_Load();
        QVERIFY(wait.IsUnloaded());
        const charts::Trace &t = c.Drawn;
        // The resistance rises in steps of 10000 / 1200 = 8.33 ohm from about 20.8 ohm. Up to
        // 10000 ohm that makes 1198 points.
        QCOMPARE(int(t.barWidths.size()), 1198);
        QCOMPARE(int(t.segments.size()), 2 * 1198);
        for (std::size_t n = 0; n < t.segments.size(); ++n)
            QCOMPARE(t.segments[n].color, n % 2 ? kBlue : kRed);
        // The bar does not start at 0 because the sweep begins at the least load resistance: 20.77
        // / 10000 * 3615 is about 7.508. From there each step adds 3615 / 1200 = 3.0125 twips.
        QVERIFY(Near(t.barWidths.front(), 7.508, 0.001));
        QVERIFY(Near(t.barWidths.back(), 3613.47, 0.01));
        QCOMPARE(wait.Shape2->Width(), t.barWidths.back());
        // Red is the voltage, blue the efficiency; the first two have zero length.
        auto point = [&](int n) {
            return std::array<double, 3>{t.segments[2 * n].x2, t.segments[2 * n].y2,
                                         t.segments[2 * n + 1].y2};
        };
        const charts::Segment &u0 = t.segments[0], &e0 = t.segments[1];
        // The curves start at the largest current, on the right. There is no common origin as in
        // the twins, so the start point has to be computed before the first step.
        QVERIFY(Near(u0.x1, 7031.0, 0.1) && Near(u0.y1, 2125.0, 0.1) && Near(e0.y1, 2287.7, 0.1));
        QVERIFY(Near(u0.x2, u0.x1, 0.01) && Near(u0.y2, u0.y1, 0.01) && Near(e0.y2, e0.y1, 0.01));
        // n counts from 0, so 1197 is the last of the 1198 points. x falls as the resistance
        // grows, quickly at first and hardly at all near the end.
        const struct {
            int n;
            double x, yU, yEta;
        } samples[] = {{1, 5731.2, 2042.0, 2331.8},
                       {10, 3209.2, 1883.3, 2989.3},
                       {100, 2290.1, 1826.3, 4561.8},
                       {1197, 2171.1, 1818.9, 5099.4}};
        for (const auto &s : samples) {
            const auto p = point(s.n);
            QVERIFY2(Near(p[0], s.x, 0.1) && Near(p[1], s.yU, 0.1) && Near(p[2], s.yEta, 0.1),
                     qPrintable(QString::number(s.n)));
        }
        QVERIFY(ColorNear(c.Surface(), 5731.2, 2042.0, kRed));
        QVERIFY(ColorNear(c.Surface(), 3209.2, 2989.3, kBlue));
    }

    void externalWithoutCurves_data()
    {
        QTest::addColumn<double>("U1h");
        QTest::addColumn<double>("I2h");
        // The least resistance already exceeds the 10000 ohm at which the sweep ends, so no step
        // is taken.
        QTest::newRow("RhMin above 10000 ohm") << 220.0 << 0.001;
        QTest::newRow("limit 0") << 0.0 << 1.0;
        // An infinite voltage gives no finite values to draw; the load must still return and close
        // the box.
        QTest::newRow("infinite limit") << kInf << 1.0;
    }
    void externalWithoutCurves()
    {
        QFETCH(double, U1h);
        QFETCH(double, I2h);
        Params.U1h = U1h;
        Params.I2h = I2h;
        Chrct_Wait wait;
        V_Chrct c(wait.Progress());
        c.Form_Load();
        QVERIFY(wait.IsUnloaded());
        QVERIFY(c.Drawn.segments.empty());
        QCOMPARE(wait.Shape2->Width(), 15.0f);
        // The axis labels do not depend on the curves and must be filled in even when the sweep is
        // empty.
        QCOMPARE(c.Label18->Caption().isEmpty(), false);
    }

    // A negative nominal secondary current gives a negative least load
    // resistance; the sweep keeps to the resistances from 0 up.
    void externalNegativeLeastResistance_data()
    {
        QTest::addColumn<double>("I2h");
        QTest::addColumn<int>("points");
        // The start at about -20.8 ohm is raised by whole steps of 8.33 until it is no longer
        // negative, to about 4.2 ohm. From there 1200 points fit up to 10000 ohm.
        QTest::newRow("-1 A") << -1.0 << 1200;
        // The least resistance is now about -2E8 ohm, millions of steps below zero, yet the number
        // of points must stay the same.
        QTest::newRow("-1E-7 A") << -1e-7 << 1200;
    }
    void externalNegativeLeastResistance()
    {
        QFETCH(double, I2h);
        QFETCH(int, points);
        Params.I2h = I2h;
        Chrct_Wait wait;
        V_Chrct c(wait.Progress());
        c.Form_Load();
        QVERIFY(wait.IsUnloaded());
        const charts::Trace &t = c.Drawn;
        QCOMPARE(int(t.barWidths.size()), points);
        // One step moves the bar by 3.0125 twips. A first width below 3.02 therefore shows that no
        // resistance from 0 up was left out.
        QVERIFY(t.barWidths.front() >= 0 && t.barWidths.front() < 3.02f);
        QVERIFY(t.barWidths.back() <= 3615);
        // The start point is the first point of the sweep.
        QCOMPARE(t.segments[0].x1, t.segments[0].x2);
        QCOMPARE(t.segments[0].y1, t.segments[0].y2);
    }

    void chartWithoutWaitBox()
    {
        // Without an argument the chart gets an empty WaitBar. The sweep must run just the same
        // and record its widths against the default length of 3615 twips.
        HH_Chrct c;
        c.Form_Load();
        QCOMPARE(int(c.Drawn.barWidths.size()), 581);
        QVERIFY(Near(c.Drawn.barWidths.back(), 3610.0208, 0.001));
    }

    void okClosesChart()
    {
        KZ_Chrct c;
        c.Form_Load();
        // The click has to come from the callback, because ShowModal does not return until the
        // chart is closed.
        WhenChartModal([&](QWidget *) { c.Command1->click(); });
        c.ShowModal();
        QVERIFY(c.IsUnloaded());
        QVERIFY(!c.isVisible());
    }

    // The menu road: command, wait box, chart; closing the chart leaves the
    // main window in front and no wait box. Each command twice in a row.
    void menuOpensCharts_data() { ChartKindRows(); }
    void menuOpensCharts()
    {
        QFETCH(int, chart);
        Form1 form;
        form.Form_Load();
        // The main window must be visible and active before the command, so that the last check
        // can tell whether it gets the focus back.
        form.show();
        form.activateWindow();
        testhelpers::Settle();
        const char *expected[] = {"", "HH_Chrct", "KZ_Chrct", "V_Chrct"};
        // The second round finds whatever the first left behind, such as a box that still exists
        // or a chart that was not closed.
        for (int round = 0; round < 2; ++round) {
            QString kind;
            bool boxGone = false;
            // No bar width is negative, so -1 stands for both a callback that never ran and an
            // empty trace.
            float firstBar = -1;
            // Cleared in every round, so that the check of Params.Chart below sees what this click
            // stored and not the value of the round before.
            Params.Chart = 0;
            WhenChartModal([&](QWidget *shown) {
                kind = shown->metaObject()->className();
                // While the chart is open the box still exists as an object, but it must already
                // be unloaded and hidden.
                Chrct_Wait *box = ExistingWaitBox();
                boxGone = box && box->IsUnloaded() && !box->isVisible();
                // V_Chrct is not a VoltageChart, so each kind needs its own cast to reach Drawn.
                // The static casts rely on the chart being one of the three kinds.
                const auto *drawn = qobject_cast<V_Chrct *>(shown)
                                        ? &static_cast<V_Chrct *>(shown)->Drawn
                                        : &static_cast<charts::VoltageChart *>(shown)->Drawn;
                firstBar = drawn->barWidths.empty() ? -1 : drawn->barWidths.front();
                static_cast<forms::Form *>(shown)->Unload();
            });
            // The handlers return only after the box and the chart have been closed, so everything
            // below sees the state after the whole road.
            if (chart == 1)
                form.smnuxx_Click();
            else if (chart == 2)
                form.smnukz_Click();
            else
                form.smnuext_Click();
            QCOMPARE(kind, QString(expected[chart]));
            QVERIFY(boxGone);
            // The external chart starts at its least resistance, the twins at zero voltage; see
            // the sweeps above for both values.
            QVERIFY(Near(firstBar, chart == 3 ? 7.508 : 0.0, 0.001));
            QCOMPARE(Params.Chart, chart);
            // Mode and chart use the same numbers, 1 to 3, which is why the data column can be
            // compared with both.
            QCOMPARE(Params.Mode, chart);
            QCOMPARE(ExistingWaitBox(), nullptr);
            // Form1 itself is among these windows and must pass, so this relies on it not being a
            // forms::Form.
            for (QWidget *w : QApplication::topLevelWidgets())
                QVERIFY(!qobject_cast<Chrct_Wait *>(w) && !qobject_cast<forms::Form *>(w));
            // Lets Qt deliver the activation events that follow the closing of the chart; without
            // them activeWindow could still give the old state.
            testhelpers::Settle();
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            QCOMPARE(QApplication::activeWindow(), &form);
        }
    }

  private:
    // The default locale from before the first test, put back after each one.
    QLocale userLocale_;
};

// Supplies a main() that creates the QApplication and runs the slots. The moc output is included
// after it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestCharts)
#include "test_charts.moc"
