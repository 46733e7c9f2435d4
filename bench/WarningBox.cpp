/*
 * Builds a warning window from a WarningLayout, read only during construction, and leaves the
 * closing button to OkForm.
 */
#include "bench/WarningBox.h"

#include "forms/Faces.h"

WarningBox::WarningBox(const WarningLayout &layout, QWidget *parent) : forms::OkForm(parent)
{
    SetCaption(QString::fromUtf8(layout.caption));
    SetClientSize(layout.width, layout.height);
    SetClientPosition(layout.left, layout.top);
    // Window and label share this colour, so the label's rectangle does not show.
    const QColor yellow(255, 255, 0);
    SetBackColor(yellow);

    Label1 = new forms::Label(this, 120, 240, layout.labelWidth, layout.labelHeight,
                              QString::fromUtf8(layout.message));
    Label1->SetFont(forms::kSans12Bold);
    Label1->SetForeColor(QColor(255, 0, 0));
    Label1->SetBackColor(yellow);
    Label1->SetAlignment(forms::Align::Center);

    // Focus on the button lets the keyboard dismiss the warning.
    MakeOk(layout.buttonLeft, layout.buttonTop, 1215, 495, forms::kSans12Bold)->setFocus();
}
