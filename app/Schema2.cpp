#include "app/Schema2.h"

#include "forms/Twips.h"

Schema2::Schema2(QWidget *parent) : Form(parent)
{
    SetCaption(QStringLiteral("Схема проведения эксперимента"));
    SetClientSize(8235, 4170);
    SetClientPosition(1890, 1890);

    Image1 = new forms::FramedPicture(this, 240, 240, 7770, 3075,
                                      QPixmap(QStringLiteral(":/schema2.png")));

    Command1 = new forms::CommandButton(this, 3480, 3480, 1215, 495, QStringLiteral("OK"));
    Command1->SetFont(forms::FontSpec{.name = "MS Sans Serif", .size = 12, .bold = true});
    Command1->Click = [this] { Command1_Click(); };
    Command1->setFocus();
}

void Schema2::Command1_Click()
{
    Unload();
}
