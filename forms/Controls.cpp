/*
 * Wraps Qt widgets as form controls that are placed in twips and report events through handlers
 * that may be left empty. Move keeps the place in twips, sets the pixel geometry and then calls
 * Placed_Moved, which Shape uses to repaint at once. Setters store a value, refresh what is
 * derived from it, such as the shown text or the opaque flag, and then ask for a repaint, because
 * painting relies on the derived values. Line stands apart: it keeps two end points and works out
 * its rectangle from them.
 */
#include "forms/Controls.h"

#include "forms/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace forms
{

void Placed::Move(float left, float top, float width, float height)
{
    // The twips are kept as given, because the rounded pixel rectangle could not give them back.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    AsWidget()->setGeometry(PxRect(left, top, width, height));
    Placed_Moved();
}

// ---- Label -----------------------------------------------------------------

Label::Label(QWidget *parent, float left, float top, float width, float height,
             const QString &caption)
    : QWidget(parent), caption_(caption)
{
    // The colours come first, since UpdateOpaque looks at the background's alpha.
    back_ = palette().color(QPalette::Button);
    fore_ = palette().color(QPalette::ButtonText);
    UpdateOpaque();
    SetFont(DefaultFontSpec());
    Move(left, top, width, height);
}

Label::Label(QWidget *parent, float left, float top, float width, float height,
             const QString &caption, const FontSpec &font, Align align)
    : Label(parent, left, top, width, height, caption)
{
    SetFont(font);
    SetAlignment(align);
}

void Label::SetCaption(const QString &caption)
{
    // An unchanged caption costs neither a new measurement nor a repaint.
    if (caption == caption_)
        return;
    caption_ = caption;
    TextChanged();
    update();
}

void Label::SetAlignment(Align a)
{
    align_ = a;
    update();
}

void Label::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    // Qt's flag has to follow: a label still marked opaque would have nothing painted beneath it
    // and show stale pixels.
    UpdateOpaque();
    update();
}

void Label::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    update();
}

void Label::SetBackColor(const QColor &c)
{
    back_ = c;
    UpdateOpaque();
    update();
}

void Label::SetForeColor(const QColor &c)
{
    fore_ = c;
    update();
}

void Label::SetFont(const FontSpec &spec)
{
    font_ = spec;
    ApplyFont();
}

void Label::SetFontSize(double points)
{
    font_.size = points;
    SetFont(font_);
}

void Label::SetFontBold(bool bold)
{
    font_.bold = bold;
    SetFont(font_);
}

void Label::SetFontItalic(bool italic)
{
    font_.italic = italic;
    SetFont(font_);
}

void Label::SetWordSpacing(double pixels)
{
    wordSpacing_ = pixels;
    ApplyFont();
}

void Label::ApplyFont()
{
    // Built anew from the spec each time, so a word spacing of 0 also drops one set earlier.
    QFont font = MakeFont(font_);
    if (wordSpacing_ != 0)
        font.setWordSpacing(wordSpacing_);
    setFont(font);
    // Qt sends no FontChange for a font equal to the present one, so the text is refreshed here in
    // any case. It comes after setFont because the width is measured with the widget's font.
    TextChanged();
    update();
}

QString Label::ShownText() const
{
    return shown_;
}

void Label::TextChanged()
{
    // caption_ stays as given, so that a later change away from a Symbol font can show it unmapped
    // again.
    shown_ = IsSymbolFont(font_.name) ? SymbolText(caption_) : caption_;
    shownWidth_ = QFontMetrics(font()).horizontalAdvance(shown_);
}

// Call after each change of transparent_ or back_; a partly clear colour counts as not opaque.
void Label::UpdateOpaque()
{
    // An opaque label fills its whole rectangle, so nothing beneath it needs
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && back_.alpha() == 255);
}

void Label::changeEvent(QEvent *e)
{
    // The font can also change from outside, for instance through the parent, and the stored width
    // would then no longer fit.
    if (e->type() == QEvent::FontChange)
        TextChanged();
    QWidget::changeEvent(e);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), back_);
    p.setPen(fore_);
    p.setFont(font());
    int flags = Qt::AlignTop | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    switch (align_) {
    case Align::Left:
        flags |= Qt::AlignLeft;
        break;
    case Align::Right:
        flags |= Qt::AlignRight;
        break;
    case Align::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    p.setClipRect(rect());
    // Centred text wider than the label spills over both edges evenly and is clipped.
    QRect box = rect();
    // A text of 101 pixels in a width of 80 is 21 over: each side grows by 21 / 2 + 1 = 11, which
    // makes 102, so the added pixel makes up for the rounding.
    const int textWidth = shownWidth_;
    if (!wordWrap_ && align_ == Align::Center && textWidth > box.width())
        box.adjust(-(textWidth - box.width()) / 2 - 1, 0, (textWidth - box.width()) / 2 + 1, 0);
    p.drawText(box, flags, shown_);
}

void Label::mouseReleaseEvent(QMouseEvent *e)
{
    // The button must come up inside the label, so dragging off before letting go cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click)
        Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Qt sends this in place of the second press, so the first release has already come by now.
    if (e->button() == Qt::LeftButton && DblClick)
        DblClick();
}

// ---- Line ------------------------------------------------------------------

Line::Line(QWidget *parent, float x1, float y1, float x2, float y2, const QColor &color,
           int widthPixels)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2), color_(color), width_(widthPixels)
{
    if (!color_.isValid())
        color_ = palette().color(QPalette::WindowText);
    // Without this the widget's rectangle, which is larger than the line, would take clicks meant
    // for what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Relayout();
}

void Line::SetPoints(float x1, float y1, float x2, float y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Relayout();
}

void Line::Relayout()
{
    const int ax = Px(x1_), ay = Px(y1_), bx = Px(x2_), by = Px(y2_);
    // Room for the width on each side, so that thick lines and square ends are not cut off. At 15
    // twips to the pixel, a line from (2160, 5160) to (9360, 5160) of width 2 takes x 142 to 626
    // and y 342 to 346.
    const int pad = width_;
    setGeometry(QRect(QPoint(std::min(ax, bx) - pad, std::min(ay, by) - pad),
                      QPoint(std::max(ax, bx) + pad, std::max(ay, by) + pad)));
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPoint origin = geometry().topLeft();
    // Each end is rounded to pixels before the origin is taken away, as in Relayout, so that the
    // two agree.
    const QPoint a = QPoint(Px(x1_), Px(y1_)) - origin;
    const QPoint b = QPoint(Px(x2_), Px(y2_)) - origin;
    if (width_ <= 1) {
        const double shift = PenShift(devicePixelRatioF());
        p.translate(shift, shift);
        p.setPen(QPen(color_, 1));
        p.drawLine(a, b);
        return;
    }
    // A wide line grows to the right and downwards from its points, square-ended.
    const int x0 = std::min(a.x(), b.x()), y0 = std::min(a.y(), b.y());
    const int x1 = std::max(a.x(), b.x()), y1 = std::max(a.y(), b.y());
    // Both end pixels count, hence the + 1. A level line of width 3 at row 10 fills rows 10 to 12.
    // A line whose ends coincide comes here too.
    if (y0 == y1)
        p.fillRect(QRect(x0, y0, x1 - x0 + 1, width_), color_);
    else if (x0 == x1)
        p.fillRect(QRect(x0, y0, width_, y1 - y0 + 1), color_);
    else {
        const double shift = PenShift(devicePixelRatioF());
        p.translate(shift, shift);
        p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(a, b);
    }
}

// ---- Shape -----------------------------------------------------------------

Shape::Shape(QWidget *parent, float left, float top, float width, float height) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    border_ = palette().color(QPalette::WindowText);
    Move(left, top, width, height);
}

void Shape::SetFill(const QColor &c)
{
    fill_ = c;
    update();
}

void Shape::SetBorder(const QColor &c, int widthPixels)
{
    border_ = c;
    borderWidth_ = widthPixels;
    update();
}

void Shape::Placed_Moved()
{
    // Bring the new size to the screen now: the window may be busy in a
    // handler that does not return to the event loop for a while. Only the
    // pixels that it covered or covers now need it.
    const QRect now = geometry();
    // Steps smaller than a pixel end here: at 15 twips to the pixel, a bar growing by 3 twips a
    // step repaints only about every fifth time.
    if (now == shown_)
        return;
    // The old rectangle is included, so that a shape that shrinks or moves leaves nothing behind.
    const QRect dirty = now.united(shown_);
    shown_ = now;
    if (parentWidget() && parentWidget()->isVisible())
        parentWidget()->repaint(dirty);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    // An invalid colour or a width of 0 means no border.
    if (border_.isValid() && borderWidth_ > 0) {
        const int w = borderWidth_;
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), border_);
        // QRect's bottom and right are the last pixels inside: with a bottom of 16 and a width of
        // 2, the strip starts at 15.
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border_);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), border_);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border_);
    }
}

// ---- Picture ---------------------------------------------------------------

Picture::Picture(QWidget *parent, float left, float top, float width, float height,
                 const QPixmap &pixmap)
    : QWidget(parent), pixmap_(pixmap)
{
    Move(left, top, width, height);
}

void Picture::SetPixmap(const QPixmap &p)
{
    pixmap_ = p;
    UpdateOpaque();
    update();
}

void Picture::SetStretch(bool stretch)
{
    stretch_ = stretch;
    UpdateOpaque();
    update();
}

void Picture::UpdateOpaque()
{
    // A picture without transparency that covers the whole control hides
    // whatever lies beneath it, which then needs no painting.
    const QSize inner = border_ ? size() - QSize(2, 2) : size();
    // Measured in the widget's units: a pixmap 200 pixels wide with a ratio of 2 covers 100.
    const QSizeF shown = pixmap_.deviceIndependentSize();
    const bool covers =
        stretch_ || (shown.width() >= inner.width() && shown.height() >= inner.height());
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !pixmap_.isNull() && !pixmap_.hasAlphaChannel() && covers);
}

void Picture::SetPointerThrough(bool through)
{
    pointerThrough_ = through;
    setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void Picture::SetBorder(bool border)
{
    border_ = border;
    UpdateOpaque();
    update();
}

short Picture::ButtonCode(Qt::MouseButtons buttons)
{
    // Held buttons add up as bits: left and right together give 1 + 2 = 3.
    short code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

short Picture::ShiftCode(Qt::KeyboardModifiers mods)
{
    // Bits again: Shift with Alt gives 1 + 4 = 5.
    short code = 0;
    if (mods & Qt::ShiftModifier)
        code |= 1;
    if (mods & Qt::ControlModifier)
        code |= 2;
    if (mods & Qt::AltModifier)
        code |= 4;
    return code;
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect inner = rect();
    if (border_) {
        // Filled, so that the ring lies on the outermost pixels at any
        // device pixel ratio.
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
        inner.adjust(1, 1, -1, -1);
    }
    if (pixmap_.isNull())
        return;
    // Stretched, the pixmap is scaled to the inside of the border, whatever its proportions;
    // otherwise it keeps its size and starts at the top left.
    if (stretch_)
        p.drawPixmap(inner, pixmap_);
    else
        p.drawPixmap(inner.topLeft(), pixmap_);
}

void Picture::mousePressEvent(QMouseEvent *e)
{
    // Taken, so that the moves and the release that follow come to the picture.
    e->accept();
}

void Picture::mouseMoveEvent(QMouseEvent *e)
{
    if (MouseMove)
        MouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), Twips(e->position().x()),
                  Twips(e->position().y()));
}

void Picture::mouseReleaseEvent(QMouseEvent *e)
{
    // This is the button that came up; buttons() no longer contains it at a release.
    if (MouseUp)
        MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), Twips(e->position().x()),
                Twips(e->position().y()));
}

// ---- TextBox ---------------------------------------------------------------

TextBox::TextBox(QWidget *parent, float left, float top, float width, float height)
    : QLineEdit(parent)
{
    setFrame(true);
    setMaxLength(std::numeric_limits<int>::max()); // no length limit
    Move(left, top, width, height);
}

void TextBox::SetText(const QString &t)
{
    setText(t);
    // setText leaves the cursor at the end, which scrolls a long text; position 0 shows it from
    // its start.
    setCursorPosition(0);
}

void TextBox::SetLocked(bool locked)
{
    setReadOnly(locked);
}

void TextBox::keyPressEvent(QKeyEvent *e)
{
    if (KeyPress) {
        // -1 stands for a key without a code here, such as an arrow or a letter with Ctrl held.
        // Such keys skip the handler and go straight to the line edit.
        short code = -1;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            code = 13;
        else if (e->key() == Qt::Key_Backspace)
            code = 8;
        else if (!e->text().isEmpty() && !(e->modifiers() & Qt::ControlModifier) &&
                 e->text().at(0).unicode() >= 32)
            code = static_cast<short>(e->text().at(0).unicode());
        if (code >= 0) {
            const short original = code;
            // The handler may change the code in place: 0 swallows the key, and another printable
            // code replaces the character, for instance 46 for 44, a point for a comma. An
            // unchanged code goes on to the line edit.
            KeyPress(code);
            if (code == 0)
                return;
            if (code != original && code >= 32 && !isReadOnly()) {
                insert(QString(QChar(static_cast<char16_t>(code))));
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::focusInEvent(QFocusEvent *e)
{
    // A window that opens hands the box that holds its focus a Tab focus,
    // which would select the whole text and show its end; as the window
    // opens, the box keeps its text shown from the start instead.
    const bool opening = e->reason() == Qt::TabFocusReason && !window()->isActiveWindow();
    // Asked before the base class runs, since that may select the whole text; a selection that was
    // there already is kept.
    const bool selected = hasSelectedText();
    QLineEdit::focusInEvent(e);
    if (opening && !selected)
        setCursorPosition(0);
}

void TextBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // Focus lost to another control of the same window; the window itself
    // losing activation, or a popup opening, is no loss of focus.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (LostFocus)
        LostFocus();
}

// ---- Buttons ---------------------------------------------------------------

CommandButton::CommandButton(QWidget *parent, float left, float top, float width, float height,
                             const QString &caption)
    : QPushButton(caption, parent)
{
    // Keeps the button from acting as a dialog's default, so Enter works it only while it has the
    // focus.
    setAutoDefault(false);
    setDefault(false);
    Move(left, top, width, height);
    // Click is looked up at each click, so the handler can be set or replaced after the button is
    // made.
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

namespace
{
// Enter or the keypad's Enter, alone or with Shift.
bool IsEnter(const QKeyEvent *e)
{
    // Ctrl, Alt or another modifier that remains makes the key an ordinary one, left to
    // QPushButton.
    const auto held = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && held == Qt::NoModifier;
}
} // namespace

void CommandButton::keyPressEvent(QKeyEvent *e)
{
    if (!IsEnter(e)) {
        QPushButton::keyPressEvent(e);
        return;
    }
    // Taken here, so that no window's own Enter handling sees it as well.
    e->accept();
    // A held Enter repeats, but only its first press clicks.
    if (!e->isAutoRepeat())
        click();
}

void CommandButton::keyReleaseEvent(QKeyEvent *e)
{
    // The release of an Enter does nothing, also when its press went to the
    // control that opened this button's window.
    if (IsEnter(e)) {
        e->accept();
        return;
    }
    QPushButton::keyReleaseEvent(e);
}

OptionButton::OptionButton(QWidget *parent, float left, float top, float width, float height,
                           const QString &caption)
    : QRadioButton(caption, parent)
{
    Move(left, top, width, height);
    // clicked comes from the user or from click(), not from setChecked, so code that selects an
    // option that way runs no handler.
    connect(this, &QRadioButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

} // namespace forms
