// The type choice: the built-in type or an arbitrary one.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"

#include <array>
#include <cstdint>

class Sel_Data : public forms::Form
{
    Q_OBJECT
  public:
    explicit Sel_Data(QWidget *parent = nullptr);

    forms::OptionButton *Option1;
    std::array<forms::Label *, 2> Label7;
    forms::OptionButton *Option2;
    forms::CommandButton *Command1;

    // Kept for the whole run; set anew from TypeCode at every opening.
    struct Vars {
        std::uint8_t UlnoSel = 0; // the type code chosen in the dialog
    };
    static Vars V;

    void Form_Load();
    void option1_Click();
    void Option2_Click();
    void Command1_Click();
};
