// The start-up window: a blue area under the menu from which every other
// window is opened.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <functional>

class Form1 : public QMainWindow
{
    Q_OBJECT
  public:
    explicit Form1(QWidget *parent = nullptr);

    // Menu items, named after what they open.
    QAction *mnuKonst;
    QMenu *mnuParam;
    QAction *smnuSel;
    QAction *sep;
    QAction *smnuTECH;
    QAction *mnuSchem;
    QAction *mnuHarak;
    QMenu *mnuGraph;
    QAction *smnuxx;
    QAction *smnukz;
    QAction *smnuext;
    QAction *mnuAbout;
    QAction *mnuExit;

    void Form_Load();

    void mnuKonst_Click();
    void smnuSel_Click();
    void smnuTECH_Click();
    void mnuSchem_Click();
    void mnuHarak_Click();
    void smnuxx_Click();
    void smnukz_Click();
    void smnuext_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

    // Ends the program; tests may replace it.
    std::function<void()> EndProgram;

  private:
    QAction *AddItem(QWidget *menu, const QString &caption, void (Form1::*handler)());
    void OpenChart(std::uint8_t chart);
};
