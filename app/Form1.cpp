#include "app/Form1.h"

#include "app/About.h"
#include "app/Schema.h"
#include "app/Schema2.h"
#include "app/Sel_Data.h"
#include "app/Tech_Data.h"
#include "bench/Stend.h"
#include "charts/Chrct_Wait.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Twips.h"
#include "model/Module1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>

using namespace Module1;

namespace
{

// The exit question, answered only by Yes or No. Escape and a request from the
// window system to close it (its frame, Alt+F4) leave it open, and its frame
// shows no close button where the window system lets a program say so. Left
// to itself, a message box answers both with No, its one button of that role,
// even when no escape button is set.
class ExitQuestion : public QMessageBox
{
  public:
    explicit ExitQuestion(QWidget *parent)
        : QMessageBox(Question, QStringLiteral("Выход"),
                      QStringLiteral("  Вы хотите закончить работу?  "), Yes | No, parent)
    {
        // A title bar without buttons (a message box adds a close button and
        // the system menu to any flags it is constructed with).
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint);
        setDefaultButton(Yes);
        // The program icon is the main window's alone.
        setWindowIcon(QIcon());
    }

  protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    // Yes and No end the box through done(), which closes it past this.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

Form1::Form1(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Лабораторно-исследовательский модуль \" Велмарис \""));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    setFont(forms::MakeFont(forms::DefaultFontSpec()));

    auto *client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    client->setPalette(pal);
    setCentralWidget(client);

    QMenuBar *bar = menuBar();
    mnuKonst = AddItem(bar, QStringLiteral("&Конструкция"), &Form1::mnuKonst_Click);
    mnuParam = bar->addMenu(QStringLiteral("&Параметры"));
    smnuSel = AddItem(mnuParam, QStringLiteral("&Выбор трансформатора"), &Form1::smnuSel_Click);
    sep = mnuParam->addSeparator();
    smnuTECH = AddItem(mnuParam, QStringLiteral("&Технические данные трансформатора"),
                       &Form1::smnuTECH_Click);
    mnuSchem = AddItem(bar, QStringLiteral("&Схема"), &Form1::mnuSchem_Click);
    mnuHarak = AddItem(bar, QStringLiteral("&Эксперимент"), &Form1::mnuHarak_Click);
    mnuGraph = bar->addMenu(QStringLiteral("&Характеристики"));
    smnuxx =
        AddItem(mnuGraph, QStringLiteral("&Характеристики холостого хода"), &Form1::smnuxx_Click);
    smnukz = AddItem(mnuGraph, QStringLiteral("Х&арактеристики короткого замыкания"),
                     &Form1::smnukz_Click);
    smnuext = AddItem(mnuGraph, QStringLiteral("&Внешняя характеристика"), &Form1::smnuext_Click);
    mnuAbout = AddItem(bar, QStringLiteral("&О Программе"), &Form1::mnuAbout_Click);
    mnuExit = AddItem(bar, QStringLiteral("&Выход"), &Form1::mnuExit_Click);

    // The client area below the menu is 10155 x 6135 twips, placed with its
    // top-left corner at 795, 1455 twips on the screen.
    const QSize client_size(forms::Px(10155), forms::Px(6135));
    const int menu_height = bar->sizeHint().height();
    setGeometry(forms::Px(795), forms::Px(1455) - menu_height, client_size.width(),
                client_size.height() + menu_height);

    EndProgram = [] { QCoreApplication::exit(0); };
}

QAction *Form1::AddItem(QWidget *menu, const QString &caption, void (Form1::*handler)())
{
    auto *action = new QAction(caption, menu);
    menu->addAction(action);
    // Queued, so that a modal window opens after the menu has closed.
    connect(
        action, &QAction::triggered, this, [this, handler] { (this->*handler)(); },
        Qt::QueuedConnection);
    return action;
}

void Form1::Form_Load()
{
    StartRun();
}

void Form1::mnuKonst_Click()
{
    forms::OpenModal<Schema>(this);
}

void Form1::smnuSel_Click()
{
    forms::OpenModal<Sel_Data>(this);
}

void Form1::smnuTECH_Click()
{
    forms::OpenModal<Tech_Data>(this);
}

void Form1::mnuSchem_Click()
{
    forms::OpenModal<Schema2>(this);
}

void Form1::mnuHarak_Click()
{
    forms::OpenModal<Stend>(this);
}

void Form1::OpenChart(std::uint8_t chart)
{
    Params.Chart = chart;
    Chrct_Wait wait(this);
    wait.ShowModal();
    // The chart and the wait box are gone: the main window takes input again.
    activateWindow();
}

void Form1::smnuxx_Click()
{
    OpenChart(ChartNoLoad);
}

void Form1::smnukz_Click()
{
    OpenChart(ChartShortCircuit);
}

void Form1::smnuext_Click()
{
    OpenChart(ChartExternal);
}

void Form1::mnuAbout_Click()
{
    forms::OpenModal<About>(this);
}

void Form1::mnuExit_Click()
{
    ExitQuestion box(this);
    if (box.exec() == QMessageBox::Yes && EndProgram)
        EndProgram();
}
