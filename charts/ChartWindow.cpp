/*
 * Sets up the chart's window, builds its controls and passes the progress of a load on to the wait
 * box. Derived constructors call the helpers from back to front, and the labels, lines and frame
 * they make become children of the window. During a load the derived class calls SetBar at each
 * step and CloseWaitBox at the end.
 */
#include "charts/ChartWindow.h"

#include "forms/Faces.h"

#include <QPalette>

namespace charts
{

ChartWindow::ChartWindow(const QString &caption, int width, int height, int left, int top,
                         WaitBar waitBox, QWidget *parent)
    : OkForm(parent), waitBox_(waitBox)
{
    SetCaption(caption);
    SetClientSize(width, height);
    SetBackColor(kChartGrey);
    SetClientPosition(left, top);
}

forms::Label *ChartWindow::MakeLabel(float left, float top, float width, float height,
                                     const forms::FontSpec &font, forms::Align align,
                                     const QString &text, bool transparent)
{
    auto *l = new forms::Label(this, left, top, width, height, text, font, align);
    l->SetBackColor(kChartGrey);
    l->SetTransparent(transparent);
    return l;
}

forms::Label *ChartWindow::MakeTick(float left, float top, forms::Align align, const QString &text,
                                    float width)
{
    return MakeLabel(left, top, width, 255, forms::kSans825Bold, align, text);
}

forms::Label *ChartWindow::MakeSubscript(float left, float top, const QString &text,
                                         forms::Label *title)
{
    auto *sub = new Subscript(this, left, top, text);
    // Without a title the subscript stays exactly at the given place.
    if (title)
        PlaceBesideLetter(*title, *sub);
    return sub;
}

forms::Line *ChartWindow::MakeLine(float x1, float y1, float x2, float y2, int width,
                                   const QColor &color)
{
    // An invalid colour, the default, makes Line take the palette's text colour.
    return new forms::Line(this, x1, y1, x2, y2, color, width);
}

forms::Shape *ChartWindow::MakeFrame(float width, float height)
{
    auto *frame = new forms::Shape(this, 120, 360, width, height);
    frame->SetBorder(palette().color(QPalette::WindowText), 2);
    return frame;
}

void ChartWindow::MakeOk(float left, float top)
{
    OkForm::MakeOk(left, top, 2055, 375, forms::kSans12Bold);
}

void ChartWindow::SetBar(float width)
{
    // Recorded whether or not a wait box was handed over, so Drawn gets one width for each call.
    Drawn.barWidths.push_back(width);
    waitBox_.Set(width);
}

} // namespace charts
