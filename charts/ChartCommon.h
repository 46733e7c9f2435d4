// What the three chart windows share: the axis label text, drawing the
// curves with a record of what was drawn, and the wait box's progress bar.
#pragma once

#include "forms/Controls.h"

#include <QColor>
#include <QPen>
#include <QString>
#include <initializer_list>
#include <vector>

namespace forms
{
class Form;
}
class Chrct_Wait;
class QPainter;

namespace charts
{

// An axis label: the locale number text of v, with the user's decimal separator.
QString AxisText(double v);

// Writes the labels of one axis in the order given, each with the text of
// the scale times its fraction.
void WriteScale(double scale, std::initializer_list<forms::Label *> labels,
                std::initializer_list<double> fractions);

// The grey of the chart windows and the fonts of their labels.
extern const QColor kChartGrey;
extern const forms::FontSpec kTickFont, kTitleFont, kSubscriptFont, kButtonFont;

// The blanks of a centred axis title leave the room its subscript takes, as
// wide as the classic face drew them; the face shown here has narrower
// blanks, which would set the letter right of its subscript. Widens the
// title's blanks until the text spans the label, less a pixel at each side,
// so the letter ends where its subscript begins.
void WidenBlanksToFill(forms::Label *title);

struct Segment {
    float x1, y1, x2, y2;
    QRgb color;
};

// What a chart's load handler drew and how it moved the bar, in order.
struct Trace {
    std::vector<Segment> segments;
    std::vector<float> barWidths;
};

// Draws segments in twips with a painter on a window's persistent surface
// in the current drawing colour, each coordinate as a single-precision
// value. A segment with a coordinate that is not finite is recorded but not
// drawn, and so is one that lies wholly outside the client area.
class Plotter
{
  public:
    Plotter(QPainter &painter, const forms::Form &form, Trace &trace);
    void SetColor(const QColor &color);
    void Segment(double x1, double y1, double x2, double y2);

  private:
    QPainter &painter_;
    Trace &trace_;
    QRgb color_ = 0;
    // One pen per colour, built the first time the colour is asked for.
    std::vector<QPen> pens_;
    float right_, bottom_;
};

// The wait box as a chart sees it; every call is harmless without one.
class WaitBar
{
  public:
    WaitBar(Trace &trace);
    // The full length of the bar, read from the trough (its laid-out 3615
    // twips when no wait box is open).
    float FullLength() const;
    // Sets the bar's width (a width that is not finite leaves it as it is).
    void Set(float width);
    // Closes the wait box.
    void Close();

  private:
    Chrct_Wait *box_;
    Trace &trace_;
};

} // namespace charts
