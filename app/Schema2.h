// The circuit of the laboratory experiment.
#pragma once

#include "forms/Controls.h"
#include "forms/FramedPicture.h"
#include "forms/OkForm.h"

class Schema2 : public forms::OkForm
{
    Q_OBJECT
  public:
    explicit Schema2(QWidget *parent = nullptr);

    forms::FramedPicture *Image1;

    void Form_Load() {}
};
