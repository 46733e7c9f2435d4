// The base of the three chart windows: a grey fixed window laid out in
// twips, the helpers its layout is built with, the "OK" that closes it, the
// wait box it was handed and the record of what its last load drew.
#pragma once

#include "charts/ChartCommon.h"
#include "forms/Controls.h"
#include "forms/OkForm.h"

namespace charts
{

class ChartWindow : public forms::OkForm
{
    Q_OBJECT
  public:
    // What the last load drew and how it moved the bar.
    Trace Drawn;

  protected:
    // Client size and place in twips; `waitBox` is the wait box that opens
    // the chart (empty when there is none).
    ChartWindow(const QString &caption, int width, int height, int left, int top, WaitBar waitBox,
                QWidget *parent);

    // The controls of a layout, created in stacking order (back to front).
    // A label on the chart's grey, opaque unless said otherwise.
    forms::Label *MakeLabel(float left, float top, float width, float height,
                            const forms::FontSpec &font, forms::Align align,
                            const QString &text = {}, bool transparent = false);
    // A tick label, 255 twips high.
    forms::Label *MakeTick(float left, float top, forms::Align align, const QString &text = {},
                           float width = 615);
    // A transparent subscript label, 255 x 255 twips. Given the title that
    // holds its letter, its text stands right of that letter's ink (see
    // PlaceBesideLetter).
    forms::Label *MakeSubscript(float left, float top, const QString &text,
                                forms::Label *title = nullptr);
    forms::Line *MakeLine(float x1, float y1, float x2, float y2, int width = 1,
                          const QColor &color = {});
    // The frame of the plot, with its left top at (120, 360).
    forms::Shape *MakeFrame(float width, float height);
    // The "OK" button; created last, it lies in front of everything.
    void MakeOk(float left, float top);

    // The wait box during a load: each width given to the bar is recorded in
    // Drawn.
    float BarFullLength() const { return waitBox_.FullLength(); }
    void SetBar(float width);
    void CloseWaitBox() { waitBox_.Close(); }

  private:
    WaitBar waitBox_;
};

} // namespace charts
