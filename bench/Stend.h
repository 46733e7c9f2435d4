// The laboratory bench: the panel picture with the source, the regulator, six
// meters, the transformer, two switches and the load rheostat; the levers and
// the knob are dragged over it, the regulator voltage is typed in.
#pragma once

#include "forms/Controls.h"
#include "forms/OkForm.h"

#include <array>
#include <cstdint>

class Stend : public forms::OkForm
{
    Q_OBJECT
  public:
    explicit Stend(QWidget *parent = nullptr);
    ~Stend() override;

    // Controls, from the back to the front.
    forms::Picture *Image1;
    forms::Line *Line2;
    forms::Line *Line3;
    forms::Line *Line4;
    forms::Line *Line1;
    forms::Picture *Image2;
    std::array<forms::Picture *, 2> Image3;
    forms::Label *Label10;
    forms::Label *Label11;
    forms::Label *Label1;
    forms::Label *Label3;
    forms::Label *Label4;
    forms::Label *Label5;
    forms::Label *Label7;
    forms::Label *Label8;
    forms::Label *Label2;
    forms::Label *Label6;
    forms::Label *Label9;
    forms::Line *Line7;
    forms::Line *Line5;
    forms::TextBox *Text1;

    // Window-level variables; they live for the whole run. Coordinates are
    // twips relative to the panel picture, the two lever tops window twips.
    // Element 0 of the arrays is the short-circuit lever, element 1 the load lever.
    struct Vars {
        std::array<std::int16_t, 2> LeverBandTop{};
        std::array<std::int16_t, 2> LeverBandBottom{};
        std::array<std::int16_t, 2> LeverLeft{};
        std::array<std::int16_t, 2> LeverRight{};
        std::array<std::int16_t, 2> LeverTop{};
        std::array<std::int16_t, 2> LeverBottom{};
        std::array<std::int16_t, 2> LeverDragged{};
        std::int16_t KnobMinX = 0;
        std::int16_t KnobMaxX = 0;
        std::int16_t KnobTop = 0;
        std::int16_t KnobBottom = 0;
        std::int16_t KnobLeft = 0;
        std::int16_t KnobRight = 0;
        std::int16_t KnobDragged = 0;
        std::int16_t KnobX = 0;
        std::int16_t ShortLeverTop = 0;
        std::int16_t LoadLeverTop = 0;
        std::int16_t CheckOnLeave = 0;
    };
    static Vars V;

    // Recorded lever tops, window twips.
    static constexpr std::int16_t kLeverOn = 5498;
    static constexpr std::int16_t kLeverOff = 5738;
    static constexpr std::int16_t kLeverMid = 5618;

    void Form_Load();
    void Image1_MouseMove(short Button, short Shift, float X, float Y);
    void Image1_MouseUp(short Button, short Shift, float X, float Y);
    void Text1_KeyPress(short &KeyAscii);
    void Text1_LostFocus();

    // The window's procedures (public so that tests can drive them).
    void ShowContacts();
    void SetMode(std::uint8_t m);
    void UpdateMeters();
    static double AddMeterError(short c, double x);
    static double TruncDigits(short n, double x);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The steps of a pointer move over the panel, in their order.
    void RefreshDragExtents();
    void GrabAt(float X, float Y);
    bool MoveDragged(float X, float Y); // true when something moved
    void MoveLever(int i, float Y);
    void MoveKnob(float X);
    void DropLeft(float X, float Y);
    void DropShortLever();
    void DropLoadLever();

    bool CheckEntry(); // true when the value is accepted
    void ShowOverVoltage();
    void ShowNegativeVoltage();
    void RestoreEntry();
    void ShowReading(forms::Label *label, double v, short decimals, const char *unit);

    // Set while the box's text is refused on leaving it; a click on "OK"
    // that caused that refusal does not press the button.
    bool refusedOnLeave_ = false;
};
