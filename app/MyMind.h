// The advertisement hidden behind the About window: a dark blue window whose
// one label jumps about and changes its text at fixed moments, then closes.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Timer.h"

#include <cstdint>

class MyMind : public forms::Form
{
    Q_OBJECT
  public:
    // `opener` is the window that opened this one; it closes as this one loads.
    explicit MyMind(forms::Form *opener = nullptr, QWidget *parent = nullptr);

    forms::Label *Label1;
    forms::Timer *Timer1; // jitter
    forms::Timer *Timer2; // steps

    // The window's variables, kept from one opening to the next.
    struct Vars {
        std::uint8_t AdStep = 0;
        std::int16_t TopBase = 0;
        std::int16_t TopExtra = 0;
        std::int16_t SizeBase = 0;
        std::int16_t SizeExtra = 0;
    };
    static Vars V;

    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();

  private:
    forms::Form *opener_;
};
