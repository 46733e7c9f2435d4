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
class QPainter;

namespace charts
{

// An axis label: the locale number text of v, with the user's decimal separator.
QString AxisText(double v);

// Writes the labels of one axis in the order given, each with the text of
// the scale times its fraction.
void WriteScale(double scale, std::initializer_list<forms::Label *> labels,
                std::initializer_list<double> fractions);

// The grey of the chart windows.
extern const QColor kChartGrey;

// The blanks of a centred axis title leave the room its subscript takes, as
// wide as the classic face drew them; the face shown here has narrower
// blanks, which would set the letter right of its subscript. Widens the
// title's blanks until the text spans the label, less a pixel at each side,
// so the letter ends where its subscript begins. The widening is the label's
// word spacing, which later changes of its font keep.
void WidenBlanksToFill(forms::Label *title);

// The subscript of a letter in a title: a transparent label whose text may be
// drawn an indent right of the label's left edge, where the letter is wider
// than the layout leaves it (the italic P of the power titles is).
class Subscript : public forms::Label
{
    Q_OBJECT
  public:
    Subscript(QWidget *parent, float left, float top, const QString &text);
    int Indent() const { return indent_; }
    void SetIndent(int pixels);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    int indent_ = 0;
};

// Indents `sub` just so far that its ink starts right of the ink of its
// letter in `title` (the last letter that begins left of the subscript's
// end, on the line the subscript stands beside), as both are drawn; a subscript that is clear of
// its letter already keeps its place.
void PlaceBesideLetter(forms::Label &title, Subscript &sub);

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

// What a chart needs of the wait box that opened it: the trough, whose width
// is the bar's full length, the bar, and the box itself to close. The wait
// box hands it to the chart it opens; an empty one (a chart opened without a
// wait box) makes every call harmless.
class WaitBar
{
  public:
    WaitBar() = default;
    WaitBar(const forms::Shape *trough, forms::Shape *bar, forms::Form *box);
    // The full length of the bar, read from the trough (its laid-out 3615
    // twips without a wait box).
    float FullLength() const;
    // Sets the bar's width (a width that is not finite leaves it as it is).
    void Set(float width);
    // Closes the wait box.
    void Close();

  private:
    const forms::Shape *trough_ = nullptr;
    forms::Shape *bar_ = nullptr;
    forms::Form *box_ = nullptr;
};

} // namespace charts
