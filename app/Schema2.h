// The circuit of the laboratory experiment.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/FramedPicture.h"

class Schema2 : public forms::Form
{
    Q_OBJECT
  public:
    explicit Schema2(QWidget *parent = nullptr);

    forms::FramedPicture *Image1;
    forms::CommandButton *Command1;

    void Form_Load() {}
    void Command1_Click();
};
