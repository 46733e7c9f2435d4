// Keys as a student presses them, delivered through the windows as the
// window system delivers them: Enter on a focused command button clicks it
// in every window, never by auto-repeat; Enter in a text box presses
// nothing; a warning opened by Enter stays open until the next Enter; text
// that the program writes into a box shows from its start.
#include "app/Form1.h"
#include "app/Tech_Data.h"
#include "bench/Err_U.h"
#include "bench/Err_Uz.h"
#include "bench/Stend.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QTest>
#include <QWindow>

using namespace Module1;

namespace
{

enum class Press { Once, AutoRepeat };

// A key as the window system reports it to a window (synchronously, so a
// modal window opened by the key runs before this returns).
void Key(QWidget *window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods,
         Press press = Press::Once)
{
    const QString text =
        key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    qt_handleKeyEvent(window->windowHandle(), type, key, mods, text, press == Press::AutoRepeat);
}

void KeyClick(QWidget *window, Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    Key(window, QEvent::KeyPress, key, mods);
    Key(window, QEvent::KeyRelease, key, mods);
}

// Runs act on the next modal window other than the wait box, which a chart
// command opens first and which closes by itself.
void WhenWindow(std::function<void(QWidget *)> act)
{
    testhelpers::WhenModal(std::move(act), [](QWidget *w) { return !w->inherits("Chrct_Wait"); });
}

// How each window is opened: from the main window's menu, the warnings as
// the bench opens them.
using Opener = void (*)(Form1 &);
struct WindowCase {
    const char *name; // the window's class
    Opener open;
    bool okFocusedAtOpen;
};
const WindowCase kWindows[] = {
    {"Stend", [](Form1 &m) { m.mnuHarak_Click(); }, true},
    {"Err_U", [](Form1 &m) { forms::OpenModal<Err_U>(&m); }, true},
    {"Err_Uz", [](Form1 &m) { forms::OpenModal<Err_Uz>(&m); }, true},
    {"HH_Chrct", [](Form1 &m) { m.smnuxx_Click(); }, true},
    {"KZ_Chrct", [](Form1 &m) { m.smnukz_Click(); }, true},
    {"V_Chrct", [](Form1 &m) { m.smnuext_Click(); }, true},
    {"Sel_Data", [](Form1 &m) { m.smnuSel_Click(); }, false},
    {"Tech_Data", [](Form1 &m) { m.smnuTECH_Click(); }, false},
    {"Schema", [](Form1 &m) { m.mnuKonst_Click(); }, true},
    {"Schema2", [](Form1 &m) { m.mnuSchem_Click(); }, true},
    {"About", [](Form1 &m) { m.mnuAbout_Click(); }, true},
};

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT
  private slots:
    void init() { testhelpers::ResetRun(); }

    void enterOnTheFocusedOkClicksIt_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (int i = 0; i < int(std::size(kWindows)); ++i) {
            QTest::addRow("%s, Enter", kWindows[i].name) << i << int(Qt::Key_Return) << 0;
            QTest::addRow("%s, keypad Enter", kWindows[i].name)
                << i << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void enterOnTheFocusedOkClicksIt()
    {
        QFETCH(int, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const WindowCase &c = kWindows[window];
        const auto k = Qt::Key(key);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        Form1 main;
        main.Form_Load();
        QString opened;
        bool okFocused = false, openAfterRepeat = false, closedByEnter = false;
        WhenWindow([&](QWidget *w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            auto *ok = w->findChild<forms::CommandButton *>();
            QVERIFY(ok);
            okFocused = w->focusWidget() == ok;
            ok->setFocus();
            // A held key's repeats press nothing.
            Key(w, QEvent::KeyPress, k, mods, Press::AutoRepeat);
            Key(w, QEvent::KeyRelease, k, mods, Press::AutoRepeat);
            Key(w, QEvent::KeyPress, k, mods, Press::AutoRepeat);
            openAfterRepeat = w->isVisible();
            QPointer<QWidget> guard(w);
            KeyClick(w, k, mods);
            closedByEnter = !guard || !guard->isVisible();
            if (guard && guard->isVisible())
                static_cast<forms::Form *>(w)->Unload();
        });
        c.open(main);
        QCOMPARE(opened, QString::fromLatin1(c.name));
        QCOMPARE(okFocused, c.okFocusedAtOpen);
        QVERIFY(openAfterRepeat);
        QVERIFY(closedByEnter);
    }

    void enterInABoxPressesNothing_data()
    {
        QTest::addColumn<int>("row"); // of the technical data, 0 to 7
        QTest::newRow("first box") << 0;
        QTest::newRow("turn count, after the OK in the focus order") << 4;
    }
    void enterInABoxPressesNothing()
    {
        QFETCH(int, row);
        Form1 main;
        main.Form_Load();
        SelectType(TypeArbitrary);
        const TransformerParams before = Params;
        bool openAfterEnter = false;
        WhenWindow([&](QWidget *w) {
            auto *dialog = static_cast<Tech_Data *>(w);
            forms::TextBox *box = dialog->Boxes()[std::size_t(row)];
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, "300");
            KeyClick(w, Qt::Key_Return);
            KeyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
            openAfterEnter = w->isVisible() && !dialog->IsUnloaded();
            QCOMPARE(dialog->focusWidget(), box);
            QCOMPARE(box->Text(), QString("300"));
            dialog->close(); // from the frame: nothing is stored
        });
        main.smnuTECH_Click();
        QVERIFY(openAfterEnter);
        QCOMPARE(Params.U1h, before.U1h);
        QCOMPARE(Params.w1, before.w1);
    }

    void enterInTheRegulatorBoxKeepsTheBenchOpen()
    {
        Form1 main;
        main.Form_Load();
        bool openAfterEnter = false;
        WhenWindow([&](QWidget *w) {
            auto *s = static_cast<Stend *>(w);
            s->Text1->setFocus();
            s->Text1->selectAll();
            QTest::keyClicks(s->Text1, "100");
            KeyClick(w, Qt::Key_Return);
            openAfterEnter = s->isVisible() && !s->IsUnloaded();
            QCOMPARE(s->focusWidget(), s->Text1);
            s->Command1_Click();
        });
        main.mnuHarak_Click();
        QVERIFY(openAfterEnter);
        QCOMPARE(Params.U1, 100.0);
    }

    // The Enter that opens a warning neither closes it with its release nor
    // with its repeats; the next Enter does.
    void warningOpenedByEnterWaitsForTheNextEnter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("over the limit, Enter") << "300"
                                               << "Err_U" << int(Qt::Key_Return) << 0;
        QTest::newRow("negative, keypad Enter")
            << "-5"
            << "Err_Uz" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void warningOpenedByEnterWaitsForTheNextEnter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        Form1 main;
        main.Form_Load();
        QStringList opened;
        bool openAfterRelease = false, openAfterRepeat = false, closedByEnter = false;
        QString boxAfter;
        bool benchOpenAfter = false;
        WhenWindow([&](QWidget *w) {
            auto *s = static_cast<Stend *>(w);
            s->Text1->setFocus();
            s->Text1->selectAll();
            QTest::keyClicks(s->Text1, typed);
            testhelpers::WhenModal(
                [&](QWidget *box) {
                    opened << QString::fromLatin1(box->metaObject()->className());
                    // The release of the Enter that opened it, then the
                    // repeats of a key held down.
                    Key(box, QEvent::KeyRelease, Qt::Key(key), mods);
                    testhelpers::Settle();
                    openAfterRelease = box->isVisible();
                    Key(box, QEvent::KeyPress, Qt::Key(key), mods, Press::AutoRepeat);
                    Key(box, QEvent::KeyRelease, Qt::Key(key), mods, Press::AutoRepeat);
                    Key(box, QEvent::KeyPress, Qt::Key(key), mods, Press::AutoRepeat);
                    testhelpers::Settle();
                    openAfterRepeat = box->isVisible();
                    // Only one warning is open.
                    QCOMPARE(QApplication::activeModalWidget(), box);
                    KeyClick(box, Qt::Key(key), mods); // a new Enter closes it
                    closedByEnter = !box->isVisible();
                    if (!closedByEnter)
                        static_cast<forms::Form *>(box)->Unload();
                },
                testhelpers::Of<WarningBox>);
            Key(w, QEvent::KeyPress, Qt::Key(key), mods); // returns once the warning is closed
            testhelpers::Settle();
            boxAfter = s->Text1->Text();
            benchOpenAfter = s->isVisible() && !s->IsUnloaded();
            QCOMPARE(s->focusWidget(), s->Text1);
            s->Command1_Click();
        });
        main.mnuHarak_Click();
        QCOMPARE(opened, QStringList{warning});
        QVERIFY(openAfterRelease);
        QVERIFY(openAfterRepeat);
        QVERIFY(closedByEnter);
        QVERIFY(benchOpenAfter);
        QCOMPARE(boxAfter, QString(" 242"));
    }

    // ---- Text that the program writes -------------------------------------------

    void refusedValueIsRestoredFromItsStart()
    {
        QApplication::setCursorFlashTime(0); // a steady cursor, the same in every picture
        Form1 main;
        main.Form_Load();
        int cursor = -1;
        QString shown;
        bool firstDigitShows = false;
        WhenWindow([&](QWidget *w) {
            auto *s = static_cast<Stend *>(w);
            forms::TextBox *box = s->Text1;
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, "123.456789");
            // What the student types is shown where it is typed: at its end.
            QCOMPARE(box->cursorPosition(), 10);
            KeyClick(w, Qt::Key_Return);
            box->selectAll();
            QTest::keyClicks(box, "300");
            testhelpers::WhenModal([](QWidget *warning) { KeyClick(warning, Qt::Key_Return); },
                                   testhelpers::Of<WarningBox>);
            Key(w, QEvent::KeyPress, Qt::Key_Return, {});
            Key(w, QEvent::KeyRelease, Qt::Key_Return, {});
            testhelpers::Settle();
            shown = box->Text();
            cursor = box->cursorPosition();
            // Every dark pixel of " 1" alone in the box is dark in the box as
            // shown: its text starts at the left edge, not scrolled away.
            const QImage restored = box->grab().toImage();
            box->SetText(" 1");
            const QImage start = box->grab().toImage();
            firstDigitShows = restored.size() == start.size();
            for (int y = 0; y < start.height() && firstDigitShows; ++y)
                for (int x = 0; x < start.width(); ++x)
                    if (qGray(start.pixel(x, y)) < 96 && qGray(restored.pixel(x, y)) >= 96) {
                        firstDigitShows = false;
                        break;
                    }
            s->Command1_Click();
        });
        main.mnuHarak_Click();
        QCOMPARE(shown, QString(" 123.456789"));
        QCOMPARE(cursor, 0);
        QVERIFY(firstDigitShows);
    }

    void technicalDataShowFromTheirStart()
    {
        Form1 main;
        main.Form_Load();
        Params.U1h = 123.456789012345;
        QList<int> cursors;
        WhenWindow([&](QWidget *w) {
            auto *dialog = static_cast<Tech_Data *>(w);
            for (forms::TextBox *box : dialog->Boxes())
                cursors << box->cursorPosition();
            QCOMPARE(dialog->U1ht->Text(), QString(" 123.456789012345"));
            dialog->close();
        });
        main.smnuTECH_Click();
        QCOMPARE(cursors, QList<int>(8, 0));
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
