// The common build of the bench's two warning windows: a yellow window with
// one red message and an "OK" button that closes it.
#pragma once

#include "forms/Controls.h"
#include "forms/OkForm.h"

// What sets one warning window apart, in twips. Filled by field name, so that
// each number says what it is.
struct WarningLayout {
    const char *caption = "";
    // The window's client area on the screen.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The message label, whose left top is at 120, 240.
    const char *message = "";
    int labelWidth = 0;
    int labelHeight = 0;
    // The "OK" button's left top; it is 1215 x 495.
    int buttonLeft = 0;
    int buttonTop = 0;
};

class WarningBox : public forms::OkForm
{
    Q_OBJECT
  public:
    explicit WarningBox(const WarningLayout &layout, QWidget *parent = nullptr);

    forms::Label *Label1;
};
