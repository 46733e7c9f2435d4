// Warning: the typed regulator voltage is above the limit of the mode.
#pragma once

#include "bench/WarningBox.h"

class Err_U : public WarningBox
{
    Q_OBJECT
  public:
    explicit Err_U(QWidget *parent = nullptr);
    void Form_Load() {}
};
