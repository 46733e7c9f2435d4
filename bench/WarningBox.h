// The common build of the bench's two warning windows: a yellow window with
// one red message and an "OK" button that closes it.
#pragma once

#include "forms/Controls.h"
#include "forms/OkForm.h"

struct WarningLayout {
    const char *caption;
    int left, top, width, height; // the window's client area, screen twips
    const char *message;
    int labelWidth, labelHeight; // the label stands at 120, 240
    int buttonLeft, buttonTop;   // the button is 1215 x 495
};

class WarningBox : public forms::OkForm
{
    Q_OBJECT
  public:
    explicit WarningBox(const WarningLayout &layout, QWidget *parent = nullptr);

    forms::Label *Label1;
};
