// The main window: start-up state, the menu, the windows it opens and the
// exit confirmation.
#include "app/About.h"
#include "app/Form1.h"
#include "app/Tech_Data.h"
#include "app/Translations.h"
#include "bench/Stend.h"
#include "forms/Form.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <map>

using namespace Module1;

namespace
{

// Closes a modal window as its user would: a window by its code, a message
// box by its No (or its only button).
void CloseModal(QWidget *w)
{
    // A widget that is neither a Form nor a message box is left open, so a caller that adds
    // another kind of window has to extend this.
    if (auto *form = dynamic_cast<forms::Form *>(w)) {
        form->Unload();
    } else if (auto *box = qobject_cast<QMessageBox *>(w)) {
        // button() gives null when the box has no No, and then the first button is clicked. The
        // exit question is thus declined, while a box with a single button is closed by that one.
        QAbstractButton *no = box->button(QMessageBox::No);
        (no ? no : box->buttons().constFirst())->click();
    }
}

// A flow from the menu to one window: the command, what is done in the
// window it opens to open the one looked at (nothing: the command opens it),
// and whether that window stands over its opener or over the main window.
struct OwnerCase {
    const char *name;
    // Compared with the name from the window's metaObject(), so it must match the class name
    // exactly, as "QMessageBox" does for plain boxes.
    const char *window; // its class
    void (Form1::*command)();
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get
    // their window through the argument.
    void (*lead)(QWidget *opener); // none: the command opens the window itself
    bool overOpener;               // else over the main window
};

// Puts the text into the field and calls the key handler directly with 13, the code of Enter. The
// cast is unchecked: the rows using it must start with mnuHarak_Click, which the "Stend" row
// expects to open a Stend.
void TypeAndEnter(QWidget *bench, const char *text)
{
    auto *s = static_cast<Stend *>(bench);
    s->Text1->SetText(QString::fromLatin1(text));
    short enter = 13;
    s->Text1_KeyPress(enter);
}

// Each row becomes one test run, with its name as the row name and its position as the data. A new
// row needs no other change as long as its lead, if it has one, makes exactly the window named in
// the row appear.
const OwnerCase kOwnerCases[] = {
    {"Schema", "Schema", &Form1::mnuKonst_Click, nullptr, false},
    {"Sel_Data", "Sel_Data", &Form1::smnuSel_Click, nullptr, false},
    {"Tech_Data", "Tech_Data", &Form1::smnuTECH_Click, nullptr, false},
    {"Schema2", "Schema2", &Form1::mnuSchem_Click, nullptr, false},
    {"Stend", "Stend", &Form1::mnuHarak_Click, nullptr, false},
    {"About", "About", &Form1::mnuAbout_Click, nullptr, false},
    {"exit question", "QMessageBox", &Form1::mnuExit_Click, nullptr, false},
    {"Err_U from the bench", "Err_U", &Form1::mnuHarak_Click,
     [](QWidget *s) { TypeAndEnter(s, "300"); }, true},
    {"Err_Uz from the bench", "Err_Uz", &Form1::mnuHarak_Click,
     [](QWidget *s) { TypeAndEnter(s, "-5"); }, true},
    {"refusal from Tech_Data", "QMessageBox", &Form1::smnuTECH_Click,
     [](QWidget *w) {
         // The zero has to be in the field before the button handler runs, since the message box
         // looked at here is the answer to that value.
         auto *t = static_cast<Tech_Data *>(w);
         t->I2ht->SetText("0");
         t->Command1_Click();
     },
     true},
    // The wait box closes as the chart loads, About as the advertisement does:
    // those stand over the main window, which is still shown.
    {"HH_Chrct through the wait box", "HH_Chrct", &Form1::smnuxx_Click, nullptr, false},
    {"KZ_Chrct through the wait box", "KZ_Chrct", &Form1::smnukz_Click, nullptr, false},
    {"V_Chrct through the wait box", "V_Chrct", &Form1::smnuext_Click, nullptr, false},
    {"MyMind from About", "MyMind", &Form1::mnuAbout_Click,
     [](QWidget *w) {
         // The handler is called seven times directly, without mouse events, and this row expects
         // MyMind to appear as the result.
         for (int i = 0; i < 7; ++i)
             static_cast<About *>(w)->Label2_DblClick();
     },
     false},
};

} // namespace

// Qt Test runs the slots in the order of their declaration, and a slot ending in _data feeds the
// rows of the slot with the same name. Each test builds its own Form1, but Params is shared by the
// whole process, so a test must not rely on what an earlier one left there.
class TestForm1 : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test calls this before every test function and again before every data row, so the 16
    // rows of the exit question each start from a reset state.
    void init() { testhelpers::ResetRun(); }

    void startUpState()
    {
        // Wipes Params first, so that the values checked below come from the defaults, the
        // constructor or Form_Load and not from an earlier run.
        Params = TransformerParams{};
        Form1 form;
        form.Form_Load();
        QCOMPARE(Params.EggArmed, True);
        QCOMPARE(Params.TypeCode, 1);
        QCOMPARE(Params.U1h, 220.0);
        // QCOMPARE allows doubles a tiny relative difference, so 27.0 / 1.3, about 20.77, need not
        // match to the last bit. Against 0.0, as for Umax, that tolerance shrinks to nothing and
        // the value must be zero.
        QCOMPARE(Params.RhMin, 27.0 / 1.3);
        QCOMPARE(Params.Mode, 0);
        QCOMPARE(Params.Chart, 0);
        QCOMPARE(Params.Umax, 0.0);
        QCOMPARE(form.windowTitle(),
                 QString("Лабораторно-исследовательский модуль \" Велмарис \""));
        QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
        QVERIFY(!form.windowIcon().isNull());
    }

    // A globe of blue sea and green land inside a closed black outline; only
    // the pixels outside the outline are transparent.
    void iconIsAClosedGlobe()
    {
        // The fixed format makes pixel() values directly comparable with qRgb(), which sets the
        // alpha to 255.
        const QImage icon = QImage(":/icon.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(32, 32));
        const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
        // Points beyond the image count as transparent, so the outline must also close along the
        // border: a blue pixel at (0, 5) fails because (-1, 5) is clear. The bounds are tested
        // first, which keeps pixel() from being asked for a point outside the image.
        auto clear = [&](int x, int y) {
            return x < 0 || y < 0 || x >= 32 || y >= 32 || qAlpha(icon.pixel(x, y)) == 0;
        };
        for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QVERIFY(clear(corner.x(), corner.y()));
        int blues = 0, greens = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                if (clear(x, y))
                    continue;
                const QRgb c = icon.pixel(x, y);
                // The comparison includes alpha, so a half-transparent black pixel fails here
                // although it is not clear.
                QVERIFY(c == black || c == blue || c == green);
                blues += c == blue;
                greens += c == green;
                // Looks at the four direct neighbours and not at the diagonal ones, so the outline
                // may run in diagonal steps.
                if (c != black) // sea and land never touch the outside
                    QVERIFY2(!clear(x - 1, y) && !clear(x + 1, y) && !clear(x, y - 1) &&
                                 !clear(x, y + 1),
                             qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
            }
        QVERIFY(blues > greens && greens > 0);
    }

    // The program icon is the main window's own: a window opened from the
    // menu (placed over the main window) shows no icon, neither as a widget
    // nor on its native window.
    void onlyTheMainWindowShowsTheIcon_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"mnuKonst", "smnuSel", "smnuTECH", "mnuHarak", "mnuAbout"})
            QTest::newRow(command) << command;
    }
    void onlyTheMainWindowShowsTheIcon()
    {
        QFETCH(QString, command);
        Form1 form;
        form.Form_Load();
        form.show();
        // windowHandle() is null until the widget has a native window, so the form has to be shown
        // before its native icon can be read.
        testhelpers::Settle();
        const auto argb = [](const QIcon &icon) {
            return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage globe = QImage(":/icon.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(argb(form.windowIcon()), globe);
        QCOMPARE(argb(form.windowHandle()->icon()), globe);
        QString opened;
        // The starting values are the failing ones: if the callback does not run, the checks after
        // the command cannot pass by accident.
        bool ownIcon = true, nativeIcon = true, overMain = false;
        // Registered before the command is called, because a modal window holds up its caller
        // until it is closed. The findings are copied into locals, as the window may be gone once
        // the command returns.
        testhelpers::WhenModal([&](QWidget *w) {
            opened = w->metaObject()->className();
            overMain = w->parentWidget() == &form;
            ownIcon = !w->windowIcon().isNull();
            nativeIcon = !w->windowHandle()->icon().isNull();
            w->close();
        });
        // The keys must match the names in the _data slot, since at() throws for a name it does
        // not hold.
        const std::map<QString, void (Form1::*)()> commands = {
            {"mnuKonst", &Form1::mnuKonst_Click},
            {"smnuSel", &Form1::smnuSel_Click},
            {"smnuTECH", &Form1::smnuTECH_Click},
            {"mnuHarak", &Form1::mnuHarak_Click},
            {"mnuAbout", &Form1::mnuAbout_Click}};
        (form.*commands.at(command))();
        QVERIFY(!opened.isEmpty());
        QVERIFY(overMain);
        QVERIFY2(!ownIcon, qPrintable(opened));
        QVERIFY2(!nativeIcon, qPrintable(opened));
        // Checked again after the window has closed: opening a window without an icon must not
        // take the icon from the main window.
        QCOMPARE(argb(form.windowIcon()), globe);
    }

    // Each window stands over the window that opens it, as its window
    // system's transient parent: seen while it is the active modal window.
    void eachWindowStandsOverItsOpener_data()
    {
        // The row carries an index into kOwnerCases, since a plain int can be a test column
        // without registering OwnerCase as a metatype.
        QTest::addColumn<int>("flow");
        for (int i = 0; i < int(std::size(kOwnerCases)); ++i)
            QTest::newRow(kOwnerCases[i].name) << i;
    }
    void eachWindowStandsOverItsOpener()
    {
        QFETCH(int, flow);
        const OwnerCase &c = kOwnerCases[flow];
        Form1 form;
        form.Form_Load();
        form.show();
        testhelpers::Settle();
        // One of the rows opens the exit question, so the real ending of the program is replaced
        // for the whole test.
        form.EndProgram = [] {};
        // Turns null if the opener is destroyed, in which case the check on expected fails instead
        // of a dangling pointer being used.
        QPointer<QWidget> opener;
        QString opened;
        QWidget *parent = nullptr, *expected = nullptr;
        QWindow *transient = nullptr, *expectedWindow = nullptr;
        bool activeModal = false, ownerShown = false;
        // Takes all its readings while the window is open and closes it last, since modality,
        // visibility and the transient parent mean nothing afterwards.
        const auto check = [&](QWidget *w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            expected = c.overOpener ? opener.data() : &form;
            expectedWindow = expected ? expected->windowHandle() : nullptr;
            activeModal = QApplication::activeModalWidget() == w;
            parent = w->parentWidget();
            transient = w->windowHandle()->transientParent();
            ownerShown = expected && expected->isVisible();
            CloseModal(w);
        };
        // The outer callback passes over Chrct_Wait and takes the first other modal window. For
        // "Err_U from the bench" that is the Stend: it is kept as opener, "300" is entered, Err_U
        // is checked against the Stend and closed, and then the Stend is closed too. Rows without
        // a lead are checked at once.
        testhelpers::WhenModal(
            [&](QWidget *w) {
                if (!c.lead) {
                    check(w);
                    return;
                }
                opener = w;
                // Set up before the lead runs, so it is in place when the next window appears. The
                // filter leaves out w, which is itself still modal and would otherwise match.
                testhelpers::WhenModal(check, [w](QWidget *next) { return next != w; });
                c.lead(w);
                CloseModal(w);
            },
            [](QWidget *w) { return !w->inherits("Chrct_Wait"); });
        (form.*c.command)();
        QCOMPARE(opened, QString::fromLatin1(c.window));
        QVERIFY(activeModal);
        // Two null pointers would compare equal, so expected, and below it transient, must be
        // non-null before the comparisons say anything.
        QVERIFY(expected);
        QCOMPARE(parent, expected);
        QVERIFY(transient);
        QCOMPARE(transient, expectedWindow);
        QVERIFY(ownerShown);
    }

    void menuStructure()
    {
        Form1 form;
        QStringList top;
        for (QAction *a : form.menuBar()->actions())
            top << a->text();
        QCOMPARE(top, QStringList({"&Конструкция", "&Параметры", "&Схема", "&Эксперимент",
                                   "&Характеристики", "&О Программе", "&Выход"}));
        QStringList param;
        // A separator is written as "-", so its place between the two commands is checked along
        // with the texts.
        for (QAction *a : form.mnuParam->actions())
            param << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(param,
                 QStringList({"&Выбор трансформатора", "-", "&Технические данные трансформатора"}));
        QStringList graph;
        for (QAction *a : form.mnuGraph->actions())
            graph << a->text();
        // The & is part of the compared text. The first two entries begin with the same letter, so
        // the second has its mnemonic on the next one.
        QCOMPARE(graph,
                 QStringList({"&Характеристики холостого хода",
                              "Х&арактеристики короткого замыкания", "&Внешняя характеристика"}));
        QCOMPARE(form.sep->isSeparator(), true);
        const QList<QAction *> all =
            form.menuBar()->actions() + form.mnuParam->actions() + form.mnuGraph->actions();
        for (QAction *a : all) {
            // A mnemonic written with & does not count as a shortcut(), so this holds for the
            // texts above.
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(a->isEnabled());
            QVERIFY(a->isVisible());
        }
    }

    // Measures the central widget, which leaves out the menu bar and the frame, after showing the
    // form so that the layout has been applied.
    void clientAreaSize()
    {
        Form1 form;
        form.show();
        testhelpers::Settle();
        QCOMPARE(form.centralWidget()->size(), QSize(677, 409));
    }

    void exitAnsweredNoChangesNothing()
    {
        Form1 form;
        form.Form_Load();
        bool ended = false;
        form.EndProgram = [&] { ended = true; };
        // A copy by value, so later changes to Params do not reach it.
        const TransformerParams before = Params;
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool yesIsDefault = false;
        testhelpers::WhenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            box->button(QMessageBox::No)->click();
        });
        form.mnuExit_Click();
        QVERIFY(!ended);
        // The two spaces at each end belong to the expected text.
        QCOMPARE(text, QString("  Вы хотите закончить работу?  "));
        QCOMPARE(title, QString("Выход"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(yesIsDefault);
        QCOMPARE(Params.U1h, before.U1h);
        QCOMPARE(Params.EggArmed, before.EggArmed);
    }

    // The exit question closes only through Yes or No: Escape, a close from
    // the frame (by code or from the window system) and Alt+F4 leave it open
    // with nothing decided; the answer then given is the one taken. Its frame
    // asks for no close button, and it shows no program icon.
    void exitQuestionClosesOnlyThroughYesOrNo_data()
    {
        QTest::addColumn<QString>("attempt");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("ends"); // how often the program is ended
        const char *const attempts[] = {"Escape", "close", "window close", "Alt+F4"};
        // Enter gives 1 because Yes is the default button; Tab moves the focus to No and Space
        // presses it, giving 0. Four attempts with four answers make 16 rows.
        const struct {
            const char *answer;
            int ends;
        } answers[] = {{"Enter", 1}, {"click Yes", 1}, {"click No", 0}, {"Tab, Space", 0}};
        for (const char *attempt : attempts)
            for (const auto &a : answers)
                QTest::addRow("%s, then %s", attempt, a.answer) << attempt << a.answer << a.ends;
    }
    void exitQuestionClosesOnlyThroughYesOrNo()
    {
        QFETCH(QString, attempt);
        QFETCH(QString, answer);
        QFETCH(int, ends);
        Form1 form;
        form.Form_Load();
        form.show();
        testhelpers::Settle();
        // A counter and not a flag, so that an answer which ended the program twice would also
        // fail.
        int ended = 0;
        form.EndProgram = [&] { ++ended; };
        bool openAfterAttempt = false, closedByAnswer = false, closeButton = true;
        bool ownIcon = true, nativeIcon = true;
        testhelpers::WhenModal(
            [&](QWidget *w) {
                auto *box = static_cast<QMessageBox *>(w);
                QWindow *window = box->windowHandle();
                // Without CustomizeWindowHint the window system picks the frame's buttons itself,
                // so that case counts as having a close button. The result is false when the hint
                // is set and the native window does not ask for the button.
                closeButton = !(box->windowFlags() & Qt::CustomizeWindowHint) ||
                              (window->flags() & Qt::WindowCloseButtonHint);
                ownIcon = !box->windowIcon().isNull();
                nativeIcon = !window->icon().isNull();
                // Sends press and release to the native window instead of a chosen button, so that
                // Qt's own handling of focus, default button and Escape decides what the key does.
                const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
                    const QString text = k == Qt::Key_Return   ? QStringLiteral("\r")
                                         : k == Qt::Key_Escape ? QStringLiteral("\x1b")
                                         : k == Qt::Key_Space  ? QStringLiteral(" ")
                                                               : QString();
                    qt_handleKeyEvent(window, QEvent::KeyPress, k, mods, text);
                    qt_handleKeyEvent(window, QEvent::KeyRelease, k, mods, text);
                };
                if (attempt == "Escape")
                    key(Qt::Key_Escape);
                else if (attempt == "close")
                    box->close();
                else if (attempt == "window close")
                    window->close();
                else if (attempt == "Alt+F4")
                    key(Qt::Key_F4, Qt::AltModifier);
                testhelpers::Settle();
                // Read before the answer is given: the box must still be shown, still be the
                // active modal window, and the program must not have been ended.
                openAfterAttempt =
                    box->isVisible() && QApplication::activeModalWidget() == box && ended == 0;
                if (answer == "Enter") {
                    key(Qt::Key_Return);
                } else if (answer == "Tab, Space") {
                    key(Qt::Key_Tab);
                    // Confirms where Tab led before Space is pressed, since Space acts on
                    // whichever button has the focus.
                    QCOMPARE(box->focusWidget(), box->button(QMessageBox::No));
                    key(Qt::Key_Space);
                } else {
                    box->button(answer == "click Yes" ? QMessageBox::Yes : QMessageBox::No)
                        ->click();
                }
                // Taken before the forced close below, which would otherwise hide an answer that
                // failed to close the box.
                closedByAnswer = !box->isVisible();
                if (!closedByAnswer)
                    box->done(QMessageBox::No); // so that a broken box cannot hang the test
            },
            testhelpers::Of<QMessageBox>);
        form.mnuExit_Click();
        QVERIFY(openAfterAttempt);
        QVERIFY(closedByAnswer);
        QCOMPARE(ended, ends);
        QVERIFY(!closeButton);
        QVERIFY(!ownIcon);
        QVERIFY(!nativeIcon);
        // Holds after Yes as well, because EndProgram is replaced by the counter and nothing
        // closes the form.
        QVERIFY(form.isVisible());
    }

    void exitBoxSpeaksTheUsersLanguage()
    {
        QTranslator translator;
        // Must come before the exit question is created, since a message box takes the texts of
        // its standard buttons when they are made.
        QVERIFY(InstallQtTranslation(translator, QLocale(QLocale::Russian, QLocale::Russia)));
        Form1 form;
        QString yes, no;
        testhelpers::WhenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            // Removes the mnemonic mark, so "&Да" and "Да" both compare equal to the expected
            // word.
            yes = box->button(QMessageBox::Yes)->text().remove('&');
            no = box->button(QMessageBox::No)->text().remove('&');
            box->button(QMessageBox::No)->click();
        });
        form.EndProgram = [] {};
        form.mnuExit_Click();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(yes, QString("Да"));
        QCOMPARE(no, QString("Нет"));
    }

    void closingFromFrameAsksNothing()
    {
        Form1 form;
        form.show();
        QVERIFY(form.close());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // With this setting Qt ends the application's event loop once the last window is closed,
        // so closing from the frame needs no call to EndProgram.
        QVERIFY(QApplication::quitOnLastWindowClosed());
    }

    // Last: ending the program leaves the event loops of this process ended.
    void exitAnsweredYesEndsTheEventLoop()
    {
        // EndProgram is not replaced here, so the real ending runs.
        Form1 form;
        form.Form_Load();
        form.show();
        testhelpers::WhenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            box->button(QMessageBox::Yes)->click();
        });
        QEventLoop loop;
        // The command is started by a timer from inside the loop, so that a running loop exists
        // for Yes to end.
        QTimer::singleShot(0, &form, [&] { form.mnuExit_Click(); });
        // After 20 seconds the loop would return 7 instead of 0, which turns a missing end into a
        // failed comparison.
        QTimer::singleShot(20000, &loop, [&] { loop.exit(7); }); // guard against a hang
        QCOMPARE(loop.exec(), 0);
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestForm1)
#include "test_form1.moc"
