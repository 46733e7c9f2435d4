// A window that its "OK" button closes. The button is Command1 and its click
// handler Command1_Click, named after the control and the event like every
// handler, so that tests press it as the window does.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"

namespace forms
{

class OkForm : public Form
{
    Q_OBJECT
  public:
    using Form::Form;

    CommandButton *Command1 = nullptr;

    // Closes the window.
    void Command1_Click();

  protected:
    // Creates Command1, captioned "OK", where the layout puts it in the
    // stacking and focus order, its click wired to Command1_Click.
    CommandButton *MakeOk(float left, float top, float width, float height, const FontSpec &font);
};

} // namespace forms
