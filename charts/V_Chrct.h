// The external characteristic: secondary voltage and efficiency against the
// secondary current, with the load resistance swept from its least value.
#pragma once

#include "charts/ChartWindow.h"
#include "forms/Controls.h"

#include <array>

class V_Chrct : public charts::ChartWindow
{
    Q_OBJECT
  public:
    explicit V_Chrct(charts::WaitBar waitBox = {}, QWidget *parent = nullptr);

    forms::Shape *Shape1;
    forms::Line *Line1;
    std::array<forms::Line *, 2> Line2, Line13, Line14, Line15, Line16, Line17, Line18;
    forms::Line *Line3, *Line4, *Line5, *Line6, *Line7, *Line8, *Line9, *Line10, *Line11, *Line12;
    forms::Label *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16,
        *Label17, *Label18;
    std::array<forms::Label *, 3> Label3;
    std::array<forms::Label *, 2> Label4, Label5, Label6, Label7, Label8;
    std::array<forms::Label *, 1> Label24;
    std::array<forms::Label *, 4> Label32{}; // members 0, 2 and 3
    std::array<forms::Label *, 3> Label1{};  // member 2 only
    std::array<forms::Label *, 2> Label28;
    forms::Label *Label34, *Label29;
    forms::Line *Line25;

    void Form_Load();
};
