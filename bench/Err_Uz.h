// Warning: the typed regulator voltage is negative.
#pragma once

#include "bench/WarningBox.h"

class Err_Uz : public WarningBox
{
    Q_OBJECT
  public:
    explicit Err_Uz(QWidget *parent = nullptr);
    void Form_Load() {}
};
