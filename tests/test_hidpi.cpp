// The windows on a screen at scale 2 (this program runs with
// QT_SCALE_FACTOR=2): the persistent drawings are made at the screen's
// resolution, one window pixel wide, in the same places as at scale 1.
#include "charts/ChartCommon.h"
#include "charts/Chrct_Wait.h"
#include "charts/HH_Chrct.h"
#include "forms/Form.h"
#include "forms/Twips.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QTest>

using namespace forms;

namespace
{

// The device pixel of a point in twips on a surface at ratio 2.
QPoint Device(double x, double y)
{
    return QPoint(static_cast<int>(2 * x / kTwipsPerPixel),
                  static_cast<int>(2 * y / kTwipsPerPixel));
}

bool ColorNear(const QImage &image, QPoint at, QRgb color)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.valid(at + QPoint(dx, dy)) &&
                (image.pixel(at + QPoint(dx, dy)) & 0xffffff) == (color & 0xffffff) &&
                qAlpha(image.pixel(at + QPoint(dx, dy))) == 255)
                return true;
    return false;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT
  private slots:
    void init() { testhelpers::ResetRun(); }

    void surfaceHasTheScreensPixels()
    {
        Form form;
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        form.SetClientSize(1500, 1500);
        form.DrawLine(0, 150, 1485, 150, Qt::red);
        const QImage &s = form.Surface();
        QCOMPARE(s.devicePixelRatio(), 2.0);
        QCOMPARE(s.size(), QSize(200, 200));
        // The line covers the two device rows of window row 10, from the
        // first device column to the last of window column 99.
        for (int x : {0, 1, 100, 197, 198, 199}) {
            QCOMPARE(s.pixelColor(x, 20), QColor(Qt::red));
            QCOMPARE(s.pixelColor(x, 21), QColor(Qt::red));
            QCOMPARE(s.pixelColor(x, 19).alpha(), 0);
            QCOMPARE(s.pixelColor(x, 22).alpha(), 0);
        }
        // A resized window keeps what was drawn, still at the screen's ratio.
        form.SetClientSize(3000, 1500);
        QCOMPARE(form.Surface().size(), QSize(400, 200));
        QCOMPARE(form.Surface().devicePixelRatio(), 2.0);
        QCOMPARE(form.Surface().pixelColor(100, 21), QColor(Qt::red));
    }

    void chartCurvesAreDrawnAtDeviceResolution()
    {
        HH_Chrct chart; // no wait box: the bar calls do nothing
        chart.Form_Load();
        const QImage &s = chart.Surface();
        QCOMPARE(s.devicePixelRatio(), 2.0);
        QCOMPARE(s.size(), 2 * chart.size());
        // The curves end where their last points lie, in device pixels.
        const charts::Trace &t = chart.Drawn;
        QVERIFY(t.segments.size() > 3);
        for (std::size_t n = t.segments.size() - 3; n < t.segments.size(); ++n) {
            const charts::Segment &last = t.segments[n];
            QVERIFY2(ColorNear(s, Device(last.x2, last.y2), last.color),
                     qPrintable(QString::number(n)));
        }
        // The steps of the curves are device pixels: some drawn pixel lies
        // in a 2 x 2 block that is not all of one colour.
        int finer = 0;
        for (int y = 0; y + 1 < s.height(); y += 2)
            for (int x = 0; x + 1 < s.width(); x += 2) {
                const QRgb a = s.pixel(x, y);
                if (qAlpha(a) == 0 && qAlpha(s.pixel(x + 1, y + 1)) == 0)
                    continue;
                finer +=
                    a != s.pixel(x + 1, y) || a != s.pixel(x, y + 1) || a != s.pixel(x + 1, y + 1);
            }
        QVERIFY2(finer > 100, qPrintable(QString::number(finer)));
    }

    void waitBoxKeepsItsPlaces()
    {
        Chrct_Wait wait;
        wait.Timer1->SetEnabled(false);
        wait.Shape2->SetWidth(1500); // the bar over 100 of the trough's pixels
        wait.show();
        testhelpers::Settle();
        QCOMPARE(wait.geometry(), QRect(246, 241, 272, 89));
        const QRect frame = wait.frameGeometry(), client = wait.geometry();
        const int border = client.left() - frame.left();
        QVERIFY(border > 0);
        QCOMPARE(frame.bottom() - client.bottom(), border);
        QCOMPARE(wait.Shape2->geometry(), QRect(16, 56, 100, 17));
        const QImage shot = wait.grab().toImage();
        QCOMPARE(shot.size(), QSize(544, 178));
        // Window pixel (x, y) is device pixels 2x, 2y and the three beside.
        auto at = [&](int x, int y) { return shot.pixelColor(2 * x + 1, 2 * y + 1); };
        QCOMPARE(at(60, 64), QColor(Qt::black));  // the bar
        QCOMPARE(at(117, 64), QColor(Qt::white)); // the trough beyond it
        QCOMPARE(at(16, 64), QColor(64, 64, 64)); // the trough's left edge over the bar
        QCOMPARE(at(100, 72), QColor(Qt::white)); // its bottom edge
        wait.Unload();
    }
};

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
