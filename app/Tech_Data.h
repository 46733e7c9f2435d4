// The technical data of the transformer under study: shown read-only for the
// built-in type, editable for an arbitrary one, stored back on "OK".
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"

#include <array>
#include <cstdint>

class Tech_Data : public forms::Form
{
    Q_OBJECT
  public:
    explicit Tech_Data(QWidget *parent = nullptr);

    forms::Label *Label6;
    forms::Label *Label23;
    forms::Label *Label24;
    forms::TextBox *U1ht;
    forms::Label *Label12;
    forms::Label *Label2;
    forms::Label *Label27;
    forms::TextBox *frt;
    forms::Label *Label14;
    forms::Label *Label3;
    forms::Label *Label5;
    forms::Label *Label11;
    forms::TextBox *I1ht;
    forms::Label *Label15;
    forms::Label *Label4;
    forms::Label *Label34;
    forms::Label *Label35;
    forms::TextBox *I2ht;
    forms::Label *Label42;
    forms::Label *Label1;
    forms::Label *Label30;
    forms::Label *Label31;
    forms::TextBox *w1t;
    forms::Label *Label13;
    forms::Label *Label25;
    forms::Label *Label26;
    forms::TextBox *w2t;
    forms::Label *Label9;
    forms::Label *Label38;
    forms::Label *Label39;
    forms::TextBox *U2xxt;
    forms::Label *Label19;
    forms::Label *Label10;
    forms::Label *Label29;
    forms::Label *Label41;
    forms::TextBox *ukt;
    forms::Label *Label20;
    forms::Line *Line1;
    forms::Label *Label21;
    forms::Label *Label22;
    forms::CommandButton *Command1;

    void Form_Load();
    void Command1_Click();

    // The eight boxes in the order in which they are filled and read back.
    std::array<forms::TextBox *, 8> Boxes() const;

    // The refusal rule of a box: "OK" takes a value whose magnitude lies from
    // `least` to `most` (a `least` of 0 takes zero too), never a non-number
    // or an infinity; the refusal's sentence is made from the same bounds.
    struct Bounds {
        double least;
        double most;

        bool Takes(double value) const;
        QString RuleText() const;
    };
    // The bounds of box `row`, in the order of Boxes().
    static const Bounds &RowBounds(std::size_t row);

  private:
    void LockFields(std::int16_t &Locked);
    // Tells why the value of box `row` was not taken and puts the focus back there.
    void Refuse(std::size_t row);
};
