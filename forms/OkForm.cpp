/*
 * Closes the window on a press of OK: MakeOk wires the button's Click to Command1_Click; Command1
 * stays null until then.
 */
#include "forms/OkForm.h"

namespace forms
{

void OkForm::Command1_Click()
{
    Unload();
}

CommandButton *OkForm::MakeOk(float left, float top, float width, float height,
                              const FontSpec &font)
{
    Command1 = new CommandButton(this, left, top, width, height, QStringLiteral("OK"));
    Command1->SetFont(font);
    Command1->Click = [this] { Command1_Click(); };
    return Command1;
}

} // namespace forms
