// The About window: the organisations, the module's title, the developer, the
// supervisors and a text on the module's purpose and the computer it needs.
// A seventh double-click on the developer's name within one opening opens
// the advertisement, in a year after 2000 and while it is armed.
#pragma once

#include "forms/Controls.h"
#include "forms/OkForm.h"
#include "forms/TextArea.h"
#include "forms/Timer.h"

#include <array>
#include <functional>

class About : public forms::OkForm
{
    Q_OBJECT
  public:
    explicit About(QWidget *parent = nullptr);

    forms::Picture *Image1;
    std::array<forms::Picture *, 4> Image2;
    forms::Label *Label3;
    forms::Label *Label10;
    forms::Label *Label14;
    forms::Label *Label15;
    forms::Label *Label11;
    forms::Label *Label12;
    forms::Label *Label1;
    forms::Label *Label2;
    forms::Label *Label7;
    forms::Label *Label8;
    forms::Label *Label9;
    forms::TextArea *Text1;
    forms::Label *Label13;
    forms::Line *Line11;
    forms::Line *Line9;
    forms::Line *Line10;
    forms::Line *Line8;
    forms::Line *Line5;
    forms::Line *Line1;
    forms::Line *Line2;
    forms::Line *Line3;
    forms::Line *Line12;
    forms::Line *Line4;
    forms::Line *Line6;
    forms::Line *Line7;
    forms::Timer *Timer1;

    void Form_Load();
    void Label2_DblClick();
    void Timer1_Timer();

    // The year of the current local date; tests may replace it.
    static std::function<int()> CurrentYear;

    // The purpose and configuration text of Text1.
    static QString PurposeText();
};
