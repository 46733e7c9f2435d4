// The construction drawing of the transformer with its numbered legend.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/FramedPicture.h"

class Schema : public forms::Form
{
    Q_OBJECT
  public:
    explicit Schema(QWidget *parent = nullptr);

    forms::FramedPicture *Image1;
    forms::Label *Label2;
    forms::Label *Label3;
    forms::Label *Label4;
    forms::Label *Label5;
    forms::CommandButton *Command1;

    void Form_Load() {}
    void Command1_Click();
};
