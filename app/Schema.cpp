/*
 * Lays out the construction drawing with a legend whose digits are separate bold labels placed
 * over gaps in the text.
 */
#include "app/Schema.h"

#include "forms/Faces.h"

using forms::Align;
using forms::Label;

Schema::Schema(QWidget *parent) : OkForm(parent)
{
    SetCaption(QStringLiteral("Схема трансформатора серии ТС (конструктивная)"));
    SetClientSize(7470, 5145);
    SetClientPosition(2040, 1605);

    Image1 = new forms::FramedPicture(this, 1440, 360, 4740, 3195,
                                      QPixmap(QStringLiteral(":/schema.png")));

    // The legend's blank runs leave room for the digits in front of it.
    Label2 = new Label(this, 1080, 3720, 5535, 495,
                       QStringLiteral("              - магнитопровод                         - "
                                      "первичная обмотка    - вторичная обмотка"));
    Label2->SetFont(forms::kSans975);
    Label2->SetAlignment(Align::Center);
    Label2->SetWordWrap(true);

    // The positions fit the way Label2 wraps: 1 and 2 stand on its first line at 3720, 3 on the
    // second at 3960. Changing that label's width, font or blanks means moving the digits too.
    const auto digit = [&](float left, float top, const QString &text) {
        return new Label(this, left, top, 255, 255, text, forms::kSans975Bold, Align::Center);
    };
    Label3 = digit(1440, 3720, QStringLiteral("1"));
    Label4 = digit(4200, 3720, QStringLiteral("2"));
    Label5 = digit(2640, 3960, QStringLiteral("3"));

    // MakeOk returns the button, which takes the initial focus.
    MakeOk(3240, 4560, 1215, 495, forms::kSans975Bold)->setFocus();
}
