// The main window: start-up state, the menu and the exit confirmation.
#include "app/Form1.h"
#include "app/Translations.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <map>

using namespace Module1;

class TestForm1 : public QObject
{
    Q_OBJECT
  private slots:
    void init() { testhelpers::ResetRun(); }

    void startUpState()
    {
        Params = TransformerParams{};
        Form1 form;
        form.Form_Load();
        QCOMPARE(Params.EggArmed, True);
        QCOMPARE(Params.TypeCode, 1);
        QCOMPARE(Params.U1h, 220.0);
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
        const QImage icon = QImage(":/icon.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(32, 32));
        const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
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
                QVERIFY(c == black || c == blue || c == green);
                blues += c == blue;
                greens += c == green;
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
        testhelpers::Settle();
        const auto argb = [](const QIcon &icon) {
            return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage globe = QImage(":/icon.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(argb(form.windowIcon()), globe);
        QCOMPARE(argb(form.windowHandle()->icon()), globe);
        QString opened;
        bool ownIcon = true, nativeIcon = true, overMain = false;
        testhelpers::WhenModal([&](QWidget *w) {
            opened = w->metaObject()->className();
            overMain = w->parentWidget() == &form;
            ownIcon = !w->windowIcon().isNull();
            nativeIcon = !w->windowHandle()->icon().isNull();
            w->close();
        });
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
        QCOMPARE(argb(form.windowIcon()), globe);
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
        for (QAction *a : form.mnuParam->actions())
            param << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(param,
                 QStringList({"&Выбор трансформатора", "-", "&Технические данные трансформатора"}));
        QStringList graph;
        for (QAction *a : form.mnuGraph->actions())
            graph << a->text();
        QCOMPARE(graph,
                 QStringList({"&Характеристики холостого хода",
                              "Х&арактеристики короткого замыкания", "&Внешняя характеристика"}));
        QCOMPARE(form.sep->isSeparator(), true);
        const QList<QAction *> all =
            form.menuBar()->actions() + form.mnuParam->actions() + form.mnuGraph->actions();
        for (QAction *a : all) {
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(a->isEnabled());
            QVERIFY(a->isVisible());
        }
    }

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
        QCOMPARE(text, QString("  Вы хотите закончить работу?  "));
        QCOMPARE(title, QString("Выход"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(yesIsDefault);
        QCOMPARE(Params.U1h, before.U1h);
        QCOMPARE(Params.EggArmed, before.EggArmed);
    }

    void exitBoxSpeaksTheUsersLanguage()
    {
        QTranslator translator;
        QVERIFY(InstallQtTranslation(translator, QLocale(QLocale::Russian, QLocale::Russia)));
        Form1 form;
        QString yes, no;
        testhelpers::WhenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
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
        QVERIFY(QApplication::quitOnLastWindowClosed());
    }

    // Last: ending the program leaves the event loops of this process ended.
    void exitAnsweredYesEndsTheEventLoop()
    {
        Form1 form;
        form.Form_Load();
        form.show();
        testhelpers::WhenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            box->button(QMessageBox::Yes)->click();
        });
        QEventLoop loop;
        QTimer::singleShot(0, &form, [&] { form.mnuExit_Click(); });
        QTimer::singleShot(20000, &loop, [&] { loop.exit(7); }); // guard against a hang
        QCOMPARE(loop.exec(), 0);
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
