#include "charts/ChartCommon.h"

#include "forms/Faces.h"
#include "forms/Form.h"
#include "forms/Locale.h"
#include "forms/Twips.h"
#include "model/Module1.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace charts
{

QString AxisText(double v)
{
    return QString::fromStdString(Module1::LocaleNumText(v, forms::DecimalSeparator()));
}

void WriteScale(double scale, std::initializer_list<forms::Label *> labels,
                std::initializer_list<double> fractions)
{
    // There must be at least as many fractions as labels, since the iterator is not checked
    // against its end. A scale of 200 with fractions 1 and 0.5 writes 200 and 100.
    auto fraction = fractions.begin();
    for (forms::Label *label : labels)
        label->SetCaption(AxisText(scale * *fraction++));
}

const QColor kChartGrey(192, 192, 192);

void WidenBlanksToFill(forms::Label *title)
{
    // Measured with the face's own blanks, whatever the label's spacing is now.
    QFont font = title->font();
    font.setWordSpacing(0);
    const QString text = title->ShownText();
    // The face widens each run of blanks once.
    qsizetype blanks = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        blanks += text[i] == QLatin1Char(' ') && (i == 0 || text[i - 1] != QLatin1Char(' '));
    if (blanks == 0)
        return;
    const double room = title->width() - 2 - QFontMetricsF(font).horizontalAdvance(text);
    if (room <= 0)
        return;
    title->SetWordSpacing(room / blanks);
}

Subscript::Subscript(QWidget *parent, float left, float top, const QString &text)
    : forms::Label(parent, left, top, 255, 255, text, forms::kSmallFonts675BoldItalic)
{
    SetBackColor(kChartGrey);
    SetTransparent(true);
}

void Subscript::SetIndent(int pixels)
{
    indent_ = pixels;
    update();
}

void Subscript::paintEvent(QPaintEvent *event)
{
    if (indent_ == 0) {
        forms::Label::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(ForeColor());
    p.setFont(font());
    p.drawText(rect().adjusted(indent_, 0, 0, 0), Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine,
               ShownText());
}

namespace
{

// The columns of a control's picture (in device pixels) that hold ink in the
// rows from `top` to `bottom` (device pixels of the control): a pixel that
// is drawn and not the chart's grey.
std::vector<bool> InkedColumns(QWidget &control, int top, int bottom)
{
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<bool> inked(image.width());
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // Setting the alpha bits makes grey match at any opacity, so a partly transparent grey
            // pixel is not taken for ink.
            if (qAlpha(px) != 0 && (px | 0xff000000) != kChartGrey.rgb())
                inked[x] = true;
        }
    return inked;
}

} // namespace

void PlaceBesideLetter(forms::Label &title, Subscript &sub)
{
    // The old indent is removed before measuring, so a repeated call gives the same result. Both
    // labels need the same parent, because their x and y are compared directly.
    sub.SetIndent(0);
    const double dpr = title.devicePixelRatioF();
    const std::vector<bool> subInk = InkedColumns(sub, 0, INT_MAX);
    const auto first = std::find(subInk.begin(), subInk.end(), true);
    if (first == subInk.end())
        return;
    // In device pixels of the window: where the subscript's ink starts and
    // ends, and the title's ink in the line that the subscript stands beside.
    const double start = sub.x() * dpr + double(first - subInk.begin());
    // The reverse search yields the column just after the last ink: ink in columns 3 to 7 gives 8.
    const auto last = std::find(subInk.rbegin(), subInk.rend(), true);
    const double stop = sub.x() * dpr + double(subInk.rend() - last);
    // The line of the title that the subscript's top stands in.
    const int lineHeight = QFontMetrics(title.font()).lineSpacing();
    const int line = std::max(0, sub.y() - title.y()) / std::max(1, lineHeight);
    const std::vector<bool> titleInk =
        InkedColumns(title, static_cast<int>(line * lineHeight * dpr),
                     static_cast<int>((line + 1) * lineHeight * dpr));
    // The letter is the last run of inked columns that begins left of where
    // the subscript's ink ends; the subscript goes right of that run.
    double free = -1;
    // Only the first column of each run is considered; `free` ends as the column after the last
    // run that qualifies, or -1 if there is none.
    for (std::size_t x = 0; x < titleInk.size(); ++x) {
        if (!titleInk[x] || (x > 0 && titleInk[x - 1]))
            continue;
        if (title.x() * dpr + double(x) >= stop)
            break;
        std::size_t end = x;
        while (end < titleInk.size() && titleInk[end])
            ++end;
        free = title.x() * dpr + double(end);
    }
    // Device pixels are turned back into widget pixels and rounded up: with dpr 2, start 100 and
    // free 103 the indent is 1.5, so 2.
    if (start < free)
        sub.SetIndent(static_cast<int>(std::ceil((free - start) / dpr)));
}

// The client size is read once, so a later resize does not change which segments are skipped. The
// painter and the trace are held by reference and must outlive the plotter.
Plotter::Plotter(QPainter &painter, const forms::Form &form, Trace &trace)
    : painter_(painter), trace_(trace), right_(static_cast<float>(form.ClientWidthTwips())),
      bottom_(static_cast<float>(form.ClientHeightTwips()))
{
}

void Plotter::SetColor(const QColor &color)
{
    const QRgb rgb = color.rgb();
    // The empty test makes the first call set a pen whatever color_ starts as. Colours are
    // compared without their alpha.
    if (rgb == color_ && !pens_.empty())
        return;
    color_ = rgb;
    auto pen = std::find_if(pens_.begin(), pens_.end(),
                            [rgb](const QPen &p) { return p.color().rgb() == rgb; });
    if (pen == pens_.end())
        pen = pens_.insert(pens_.end(), QPen(color, 1));
    painter_.setPen(*pen);
}

void Plotter::Segment(double x1, double y1, double x2, double y2)
{
    const float ax = Module1::ToSingle(x1), ay = Module1::ToSingle(y1);
    const float bx = Module1::ToSingle(x2), by = Module1::ToSingle(y2);
    // Recorded before the tests below, in twips, so the trace also holds segments that are not
    // painted.
    trace_.segments.push_back({ax, ay, bx, by, color_});
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    // Skips only segments with both ends beyond the same edge; one that passes outside a corner
    // still goes to the painter.
    if ((ax < 0 && bx < 0) || (ay < 0 && by < 0) || (ax > right_ && bx > right_) ||
        (ay > bottom_ && by > bottom_))
        return;
    constexpr double px = forms::kTwipsPerPixel;
    painter_.drawLine(QPointF(ax / px, ay / px), QPointF(bx / px, by / px));
}

// The pointers are borrowed and may be null, so the controls must outlive their use here.
WaitBar::WaitBar(const forms::Shape *trough, forms::Shape *bar, forms::Form *box)
    : trough_(trough), bar_(bar), box_(box)
{
}

float WaitBar::FullLength() const
{
    return trough_ ? trough_->Width() : 3615.0f;
}

void WaitBar::Set(float width)
{
    if (bar_ && std::isfinite(width))
        bar_->SetWidth(width);
}

void WaitBar::Close()
{
    if (box_)
        box_->Unload();
}

} // namespace charts
