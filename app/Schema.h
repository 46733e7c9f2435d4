// The construction drawing of the transformer with its numbered legend.
#pragma once

#include "forms/Controls.h"
#include "forms/FramedPicture.h"
#include "forms/OkForm.h"

class Schema : public forms::OkForm
{
    Q_OBJECT
  public:
    explicit Schema(QWidget *parent = nullptr);

    forms::FramedPicture *Image1;
    forms::Label *Label2;
    forms::Label *Label3;
    forms::Label *Label4;
    forms::Label *Label5;

    void Form_Load() {}
};
