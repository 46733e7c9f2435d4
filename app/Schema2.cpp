/*
 * Shows the circuit picture in a frame above an OK button, which gets the focus as soon as it is
 * made.
 */
#include "app/Schema2.h"

#include "forms/Faces.h"

Schema2::Schema2(QWidget *parent) : OkForm(parent)
{
    SetCaption(QStringLiteral("Схема проведения эксперимента"));
    SetClientSize(8235, 4170);
    SetClientPosition(1890, 1890);

    Image1 = new forms::FramedPicture(this, 240, 240, 7770, 3075,
                                      QPixmap(QStringLiteral(":/schema2.png")));

    MakeOk(3480, 3480, 1215, 495, forms::kSans12Bold)->setFocus();
}
