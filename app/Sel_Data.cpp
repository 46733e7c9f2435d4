/*
 * Lets the user pick the transformer type and applies the choice only on OK. Form_Load copies the
 * current type code into V.UlnoSel, the option buttons overwrite that copy, and Command1_Click
 * hands it to SelectType before unloading. Leaving the window without OK therefore applies
 * nothing.
 */
#include "app/Sel_Data.h"

#include "forms/Faces.h"
#include "model/Module1.h"

using namespace Module1;

Sel_Data::Vars Sel_Data::V;

Sel_Data::Sel_Data(QWidget *parent) : Form(parent)
{
    SetCaption(QStringLiteral("Выбор исследуемого трансформатора"));
    SetClientSize(4620, 2145);
    SetClientPosition(2580, 2355);

    // Both option buttons lie on the window itself, so they form one exclusive group.
    Option1 = new forms::OptionButton(this, 1200, 480, 375, 255, {});
    Option1->SetFont(forms::kSans975Bold);
    Label7[0] = new forms::Label(this, 1680, 480, 1815, 255, QStringLiteral("ТС-31-1"));
    Label7[0]->SetFont(forms::kSans975Bold);
    Option2 = new forms::OptionButton(this, 1200, 960, 375, 255, {});
    Option2->SetFont(forms::kSans975Bold);
    Label7[1] = new forms::Label(this, 1680, 960, 2415, 255, QStringLiteral("Произвольный тип"));
    Label7[1]->SetFont(forms::kSans975Bold);
    Command1 = new forms::CommandButton(this, 1800, 1440, 1215, 495, QStringLiteral("OK"));
    Command1->SetFont(forms::kSans12Bold);

    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);

    Option1->Click = [this] { option1_Click(); };
    Option2->Click = [this] { Option2_Click(); };
    Command1->Click = [this] { Command1_Click(); };
}

void Sel_Data::Form_Load()
{
    // Copied before an option is marked, so pressing OK without a click passes the current code
    // back. A code that is neither of the two marks no button but is still kept.
    V.UlnoSel = Params.TypeCode;
    if (Params.TypeCode == TypeBuiltIn)
        Option1->SetValue(true);
    else if (Params.TypeCode == TypeArbitrary)
        Option2->SetValue(true);
}

void Sel_Data::option1_Click()
{
    V.UlnoSel = TypeBuiltIn;
}

void Sel_Data::Option2_Click()
{
    V.UlnoSel = TypeArbitrary;
}

void Sel_Data::Command1_Click()
{
    SelectType(V.UlnoSel);
    Unload();
}
