// The window layer: timers that wait for the first paint, closing a window
// from inside a window nested in its opening, keys, fonts and hit-testing.
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Locale.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "helpers.h"

#include <QLocale>
#include <QTest>
#include <memory>
#include <vector>

using namespace forms;

namespace
{

// Drives the forms layer with small windows and controls, checking timers, modal opening and
// closing, frames, fonts, keys, the pointer and painting. Outer's timer tick opens Inner, Inner's
// load unloads Outer, and both append their steps to this shared list, so its order proves how the
// nested modal loops unwind. The tests call Form_Load themselves before ShowModal, while OpenModal
// also runs the load. Widgets that tests need to watch mostly report through lambdas capturing
// locals by reference.
std::vector<QString> journal;

// Opens Inner from its timer's first tick, like the wait box opens a chart.
class Inner : public Form
{
  public:
    // Not owned, and may stay null: Form_Load then only records its own line.
    Form *opener = nullptr;
    void Form_Load()
    {
        journal.push_back("inner load");
        if (opener) {
            // Runs while the opener's ShowModal and its timer handler are both still on the call
            // stack. The opener must hide at once, yet its ShowModal can return only after this
            // window's loop has ended.
            opener->Unload();
            journal.push_back(opener->isVisible() ? "opener visible" : "opener hidden");
        }
    }
};

class Outer : public Form
{
  public:
    Timer *Timer1;
    int ticks = 0;
    bool paintedAtTick = false;
    // Chooses what a tick does: true opens Inner and blocks inside the handler until it closes,
    // false just unloads this window.
    bool nested = true;
    Outer()
    {
        SetClientSize(4080, 1335);
        Timer1 = new Timer(this, 1);
        Timer1->Tick = [this] { Timer1_Timer(); };
    }
    void Form_Load() { journal.push_back("outer load"); }
    void Timer1_Timer()
    {
        ++ticks;
        // Sampled before anything else happens in the tick, so it tells whether a paint came
        // before the tick and not during the nested loop.
        paintedAtTick = WasPainted();
        if (!nested) {
            Unload();
            return;
        }
        // Lives on the handler's stack, so the tick lasts as long as the inner modal loop. This
        // window is already unloaded when that loop ends, but the object still exists because the
        // test function holds it.
        Inner inner;
        inner.opener = this;
        inner.Form_Load();
        inner.ShowModal();
        journal.push_back("inner returned");
    }
};

// A window built from arguments: it keeps what it was handed, notes its
// parent and closes as it loads, so that its modal opening returns at once.
class Handed : public Form
{
  public:
    // The word must not be null, as it is dereferenced unchecked; a null parent is allowed and
    // logged as such. The log is kept by reference and has to outlive the window.
    Handed(std::vector<QString> &log, std::unique_ptr<QString> word, QWidget *parent)
        : Form(parent), log_(log)
    {
        log_.push_back(*word);
        log_.push_back(parent ? parent->objectName() : QStringLiteral("no parent"));
    }
    void Form_Load()
    {
        log_.push_back("load");
        Unload();
    }

  private:
    std::vector<QString> &log_;
};

// A widget that counts how often it is painted.
class PaintCounter : public QWidget
{
  public:
    using QWidget::QWidget;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table whose rows the
// slot of the same name then runs through, one call per row.
class TestForms : public QObject
{
    Q_OBJECT
  private slots:
    // Called by Qt Test before every test function and every data row, so no entries carry over.
    void init() { journal.clear(); }

    void twips()
    {
        QCOMPARE(Px(15), 1);
        QCOMPARE(Px(11550), 770);
        QCOMPARE(Px(7.5), 0); // a tie goes to the even pixel
        QCOMPARE(Px(22.5), 2);
        QCOMPARE(Twips(2.5), 37.5f);
    }

    void timerTicksOnlyAfterPaintAndCloseFromNestedWindow()
    {
        Outer outer;
        outer.Form_Load();
        // Must be set up before ShowModal, which blocks. The second lambda passes over Outer,
        // itself a modal window, so that the action waits for Inner; its Unload is what lets the
        // inner loop end.
        testhelpers::WhenModal(
            [&](QWidget *w) {
                QVERIFY(dynamic_cast<Inner *>(w));
                journal.push_back("inner shown");
                static_cast<Form *>(w)->Unload();
            },
            [&](QWidget *w) { return w != &outer; });
        outer.ShowModal();
        journal.push_back("outer returned");
        QCOMPARE(outer.ticks, 1); // the unloaded window's timer never ticks again
        QVERIFY(outer.paintedAtTick);
        const std::vector<QString> expected{"outer load",  "inner load",     "opener hidden",
                                            "inner shown", "inner returned", "outer returned"};
        QCOMPARE(journal, expected);
        // Gives the event loop another chance to deliver a late tick before the count is checked
        // again.
        testhelpers::Settle();
        QCOMPARE(outer.ticks, 1);
    }

    // A window's timer counts from the window's first paint: until then it
    // never ticks, while a timer of no window, started with it, does.
    void timerWaitsForTheFirstPaint()
    {
        Form form;
        int ticks = 0;
        bool paintedAtFirstTick = false;
        auto *timer = new Timer(&form, 1);
        timer->Tick = [&] {
            // The old value is compared, so the paint state is recorded at the first tick alone
            // and later ticks can't overwrite it.
            if (ticks++ == 0)
                paintedAtFirstTick = form.WasPainted();
        };
        int unownedTicks = 0;
        Timer unowned(nullptr, 1);
        unowned.Tick = [&] { ++unownedTicks; };
        // Three ticks of the ownerless timer prove that events ran long enough for the form's
        // timer to have ticked too, had it not been held back.
        QTRY_VERIFY(unownedTicks >= 3);
        QCOMPARE(ticks, 0);
        form.show();
        QTRY_VERIFY(ticks > 0);
        QVERIFY(paintedAtFirstTick);
        // The handler captures locals declared after the form, which are destroyed before it;
        // unloading stops the timer while they still exist.
        form.Unload();
    }

    // The arguments reach the window's constructor as given: the log by
    // reference, the word moved in, and the owner as the window's parent.
    void openModalHandsItsArguments()
    {
        QWidget owner;
        owner.setObjectName("owner");
        std::vector<QString> log;
        // The parent comes first here but reaches the constructor last. Had the log been copied on
        // the way, the local one would stay empty.
        OpenModal<Handed>(&owner, log, std::make_unique<QString>("built"));
        QCOMPARE(log, (std::vector<QString>{"built", "owner", "load"}));
    }

    void decimalSeparatorFollowsTheDefaultLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<uint>("separator");
        QTest::newRow("C") << QLocale::c() << uint('.');
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << uint(',');
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << uint(',');
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << uint('.');
    }
    void decimalSeparatorFollowsTheDefaultLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(uint, separator);
        // A default-constructed QLocale takes the current default, which makes this the value to
        // restore.
        const QLocale before;
        QLocale::setDefault(locale);
        const char32_t shown = DecimalSeparator();
        // Restored before the comparison, because a failing QCOMPARE returns from the function and
        // would leave the changed locale to later tests.
        QLocale::setDefault(before);
        QCOMPARE(uint(shown), separator);
    }

    void closingTheWindowStopsItsTimers_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("by code") << false;
        QTest::newRow("from the frame") << true;
    }

    void closingTheWindowStopsItsTimers()
    {
        QFETCH(bool, byFrame);
        Form form;
        int ticks = 0;
        auto *timer = new Timer(&form, 1);
        timer->Tick = [&] { ++ticks; };
        int announced = 0;
        // Counts announcements, so that one close, by either route, must yield exactly one.
        connect(&form, &Form::unloaded, [&] { ++announced; });
        form.show();
        QTRY_VERIFY(ticks > 0);
        if (byFrame)
            QVERIFY(form.close());
        else
            form.Unload();
        QCOMPARE(announced, 1);
        QVERIFY(form.IsUnloaded());
        QVERIFY(!timer->Enabled());
        const int before = ticks;
        // Runs the event loop, unlike a plain sleep, so a timer still alive would get to tick and
        // change the count.
        QTest::qWait(20);
        QCOMPARE(ticks, before);
        form.Unload(); // a second close announces nothing
        QCOMPARE(announced, 1);
    }

    void unloadBeforeShowSkipsTheModalLoop()
    {
        Outer outer;
        outer.Unload();
        outer.ShowModal(); // returns at once
        QVERIFY(!outer.isVisible());
        QCOMPARE(outer.ticks, 0);
    }

    void escapeDoesNotClose()
    {
        Outer outer;
        outer.nested = false;
        // A tick after the first paint would open Inner and unload this window, and the test could
        // no longer tell whether Escape had closed it.
        outer.Timer1->SetEnabled(false);
        outer.show();
        QTest::keyClick(&outer, Qt::Key_Escape);
        QVERIFY(outer.isVisible());
        outer.Unload();
    }

    void windowWithoutCloseButtonIgnoresFrameClose_data()
    {
        QTest::addColumn<Form::Frame>("frame");
        QTest::newRow("no caption") << Form::Frame::NoCaption;
        QTest::newRow("title only") << Form::Frame::TitleOnly;
    }

    void windowWithoutCloseButtonIgnoresFrameClose()
    {
        QFETCH(Form::Frame, frame);
        Outer outer;
        outer.Timer1->SetEnabled(false);
        outer.SetFrame(frame);
        outer.show();
        // close() returns false when the close event is refused. Unload below still works, so the
        // refusal concerns the frame's route alone.
        QVERIFY(!outer.close());
        QVERIFY(outer.isVisible());
        outer.Unload();
        QVERIFY(!outer.isVisible());
    }

    // The wait box's frame: a border of the window system's, the same all
    // round, with no title bar; the client area stays where it was laid out.
    void captionlessWindowHasAThinBorderAllRound()
    {
        Form form;
        form.SetFrame(Form::Frame::NoCaption);
        form.SetClientSize(4080, 1335);
        form.SetClientPosition(3690, 3615);
        form.show();
        testhelpers::Settle();
        const QRect client = form.geometry(), frame = form.frameGeometry();
        // At 15 twips to the pixel, 3690 and 3615 give the corner 246, 241, and 4080 by 1335 gives
        // 272 by 89. geometry() leaves out the frame, so the border must not shift these numbers.
        QCOMPARE(client, QRect(246, 241, 272, 89));
        const int border = client.left() - frame.left();
        QVERIFY2(border > 0 && border <= 4, qPrintable(QString::number(border)));
        QCOMPARE(client.top() - frame.top(), border);
        QCOMPARE(frame.right() - client.right(), border);
        QCOMPARE(frame.bottom() - client.bottom(), border);
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(
            !(flags & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::FramelessWindowHint)));
        form.Unload();
    }

    void symbolLetters()
    {
        Form form;
        Label label(&form, 0, 0, 375, 375, "j");
        QCOMPARE(label.ShownText(), QString("j"));
        // The same caption is now shown through the Symbol font's letters: "j" appears as phi.
        // Caption() keeps returning the plain letter, as the last check shows for "h".
        label.SetFont(FontSpec{.name = "Symbol", .size = 14.25, .italic = true});
        QCOMPARE(label.ShownText(), QString("ϕ"));
        label.SetCaption("h");
        QCOMPARE(label.ShownText(), QString("η"));
        QCOMPARE(label.Caption(), QString("h"));
    }

    void keyPressSeesCodesAndCanDrop()
    {
        Form form;
        TextBox box(&form, 0, 0, 615, 285);
        std::vector<short> codes;
        // The code arrives by reference, and setting it to 0 drops the key. It is recorded first,
        // so 'x' appears among the codes but not in the text; Return arrives as 13 and adds no
        // text.
        box.KeyPress = [&](short &k) {
            codes.push_back(k);
            if (k == 'x')
                k = 0;
        };
        form.show();
        box.setFocus();
        QTest::keyClicks(&box, "1x2");
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.Text(), QString("12"));
        const std::vector<short> expected{'1', 'x', '2', 13};
        QCOMPARE(codes, expected);
    }

    void pictureLetsThePointerThrough()
    {
        Form form;
        form.SetClientSize(3000, 3000);
        Picture panel(&form, 0, 0, 3000, 3000);
        Picture knob(&form, 300, 300, 285, 360);
        // The knob starts at pixel 20, 20 (300 twips) and is 19 by 24 pixels, so this point lies
        // within it and within the panel beneath.
        const QPoint inside(25, 25);
        QCOMPARE(form.childAt(inside), static_cast<QWidget *>(&knob));
        knob.SetPointerThrough(true);
        QCOMPARE(form.childAt(inside), static_cast<QWidget *>(&panel));
    }

    void pointerReachesHandlerInTwips()
    {
        Form form;
        form.SetClientSize(3000, 3000);
        Picture panel(&form, 150, 150, 2000, 2000);
        // Starts at a value no click is expected to report, so a handler that never ran fails the
        // check.
        short button = -1;
        float x = 0, y = 0;
        panel.MouseUp = [&](short b, short, float X, float Y) {
            button = b;
            x = X;
            y = Y;
        };
        form.show();
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(button, short(1));
        // Positions count from the panel's own corner: 10 and 20 pixels become 150 and 300 twips.
        // Counted from the form, the panel's offset of 10 pixels would make them 300 and 450.
        QCOMPARE(x, 150.0f);
        QCOMPARE(y, 300.0f);
    }

    void lineKeepsItsPoints()
    {
        Form form;
        Line line(&form, 5240, 6060, 5500, 6060, Qt::red, 2);
        // 5240 twips is 349.33 pixels, so a value worked back from whole pixels would come out as
        // 5235; the line has to keep the twips it was given.
        QCOMPARE(line.X1(), 5240.0f);
        QCOMPARE(line.X2(), 5500.0f);
        QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void opaqueLabelSparesWhatLiesBeneath_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("opaque") << false;
        QTest::newRow("transparent") << true;
    }

    void opaqueLabelSparesWhatLiesBeneath()
    {
        QFETCH(bool, transparent);
        Form form;
        form.SetClientSize(3000, 3000);
        // Created before the label, so it lies under it in the stacking order, and its 200 by 200
        // pixels cover the label's whole area.
        PaintCounter beneath(&form);
        beneath.setGeometry(0, 0, 200, 200);
        Label label(&form, 300, 300, 1095, 255, "1");
        label.SetTransparent(transparent);
        form.show();
        testhelpers::Settle();
        // Cleared once the first paints have settled, so only repaints caused by the new caption
        // count.
        beneath.paints = 0;
        label.SetCaption("2");
        testhelpers::Settle();
        QCOMPARE(beneath.paints > 0, transparent);
    }

    void drawingPersistsOnSurface()
    {
        Form form;
        form.SetClientSize(1500, 1500);
        // The form is never shown: drawing goes to the surface without a paint event. 150 twips is
        // pixel row 10, so row 11 must stay fully transparent, which also proves the line is no
        // thicker downwards.
        form.DrawLine(0, 150, 1485, 150, Qt::red);
        QCOMPARE(form.Surface().pixelColor(50, 10), QColor(Qt::red));
        QCOMPARE(form.Surface().pixelColor(50, 11).alpha(), 0);
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
