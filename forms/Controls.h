// The controls the windows are built from, placed in twips on their window.
// Handlers are plain callbacks, so that a window wires them to its own
// member functions and tests can call those directly.
#pragma once

#include "forms/Fonts.h"

#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

namespace forms
{

// A window-relative rectangle in twips, kept as the window set it.
class Placed
{
  public:
    virtual ~Placed() = default;
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void Move(float left, float top, float width, float height);
    void SetLeft(float left) { Move(left, top_, width_, height_); }
    void SetTop(float top) { Move(left_, top, width_, height_); }
    void SetWidth(float width) { Move(left_, top_, width, height_); }

  protected:
    virtual QWidget *AsWidget() = 0;
    virtual void Placed_Moved() {}

  private:
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

enum class Align { Left, Right, Center };

// A caption drawn at the top of its rectangle, clipped, without word wrap
// unless asked for.
class Label : public QWidget, public Placed
{
    Q_OBJECT
  public:
    Label(QWidget *parent, float left, float top, float width, float height,
          const QString &caption = {});
    // A label with its font and alignment, as most layouts give them.
    Label(QWidget *parent, float left, float top, float width, float height, const QString &caption,
          const FontSpec &font, Align align = Align::Left);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    void SetAlignment(Align a);
    Align Alignment() const { return align_; }
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    // Breaks a caption that is wider than the label between words onto
    // further lines (off by default).
    void SetWordWrap(bool wrap);
    bool WordWrap() const { return wordWrap_; }
    void SetBackColor(const QColor &c);
    void SetForeColor(const QColor &c);
    QColor ForeColor() const { return fore_; }
    void SetFont(const FontSpec &spec);
    const FontSpec &Font() const { return font_; }
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    // Extra room after each blank, in pixels (0: the face's own blanks). It
    // is part of the label's font: every later change of the font keeps it.
    void SetWordSpacing(double pixels);
    double WordSpacing() const { return wordSpacing_; }
    // The text as it is drawn (Greek letters for a Symbol font).
    QString ShownText() const;

    std::function<void()> Click;
    std::function<void()> DblClick;

  protected:
    QWidget *AsWidget() override { return this; }
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

  private:
    void ApplyFont();
    void TextChanged();
    void UpdateOpaque();

    QString caption_;
    QString shown_;      // the caption as drawn
    int shownWidth_ = 0; // its width in the widget's font, in pixels
    Align align_ = Align::Left;
    bool transparent_ = false;
    bool wordWrap_ = false;
    QColor back_;
    QColor fore_;
    FontSpec font_;
    double wordSpacing_ = 0;
};

// A straight line between two points in twips; ignores the pointer.
class Line : public QWidget
{
    Q_OBJECT
  public:
    Line(QWidget *parent, float x1, float y1, float x2, float y2, const QColor &color = {},
         int widthPixels = 1);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetPoints(float x1, float y1, float x2, float y2);
    QColor Color() const { return color_; }
    int BorderWidth() const { return width_; }
    void SetVisible(bool v) { setVisible(v); }
    bool Visible() const { return isVisibleTo(parentWidget()); }

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    void Relayout();
    float x1_, y1_, x2_, y2_;
    QColor color_;
    int width_;
};

// A rectangle with an optional fill and border; ignores the pointer. A new
// size reaches the screen at once, even inside a long-running handler.
class Shape : public QWidget, public Placed
{
    Q_OBJECT
  public:
    Shape(QWidget *parent, float left, float top, float width, float height);

    void SetFill(const QColor &c);                        // invalid colour: no fill
    void SetBorder(const QColor &c, int widthPixels = 1); // invalid colour: no border
    QColor FillColor() const { return fill_; }

  protected:
    QWidget *AsWidget() override { return this; }
    void Placed_Moved() override;
    void paintEvent(QPaintEvent *) override;

  private:
    QColor fill_;
    QColor border_;
    int borderWidth_ = 1;
    QRect shown_; // the pixels it covers on its parent
};

// A bitmap shown at its size (or stretched to the control). A picture may
// let the pointer through to whatever lies beneath it. Pointer positions
// reach the handlers in twips relative to the picture.
class Picture : public QWidget, public Placed
{
    Q_OBJECT
  public:
    Picture(QWidget *parent, float left, float top, float width, float height,
            const QPixmap &pixmap = {});

    void SetPixmap(const QPixmap &p);
    const QPixmap &Pixmap() const { return pixmap_; }
    void SetStretch(bool stretch);
    // Whether presses, moves and releases over the picture go to what lies
    // beneath it instead (off by default); it still looks the same.
    void SetPointerThrough(bool through);
    bool PointerThrough() const { return pointerThrough_; }
    void SetBorder(bool border);

    using MouseHandler = std::function<void(short Button, short Shift, float X, float Y)>;
    MouseHandler MouseMove;
    MouseHandler MouseUp;

    // The button and shift codes of a Qt mouse event.
    static short ButtonCode(Qt::MouseButtons buttons);
    static short ShiftCode(Qt::KeyboardModifiers mods);

  protected:
    QWidget *AsWidget() override { return this; }
    void Placed_Moved() override { UpdateOpaque(); }
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

  private:
    void UpdateOpaque();
    QPixmap pixmap_;
    bool stretch_ = false;
    bool pointerThrough_ = false;
    bool border_ = false;
};

// A single-line text box. KeyPress sees the character code of each typed
// character (13 for Enter, 8 for Backspace) and may set it to 0 to drop it.
class TextBox : public QLineEdit, public Placed
{
    Q_OBJECT
  public:
    TextBox(QWidget *parent, float left, float top, float width, float height);

    QString Text() const { return text(); }
    // Text written by the program shows from its start, the cursor before
    // its first character.
    void SetText(const QString &t);
    void SetLocked(bool locked);
    bool Locked() const { return isReadOnly(); }
    void SetFont(const FontSpec &spec) { setFont(MakeFont(spec)); }

    std::function<void(short &KeyAscii)> KeyPress;
    std::function<void()> LostFocus;

  protected:
    QWidget *AsWidget() override { return this; }
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};

// A push button that no window takes for its default: Space or Enter while
// it has the focus clicks it, Enter on the key press and never by the key's
// auto-repeat.
class CommandButton : public QPushButton, public Placed
{
    Q_OBJECT
  public:
    CommandButton(QWidget *parent, float left, float top, float width, float height,
                  const QString &caption);
    void SetFont(const FontSpec &spec) { setFont(MakeFont(spec)); }
    std::function<void()> Click;

  protected:
    QWidget *AsWidget() override { return this; }
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
};

class OptionButton : public QRadioButton, public Placed
{
    Q_OBJECT
  public:
    OptionButton(QWidget *parent, float left, float top, float width, float height,
                 const QString &caption);
    bool Value() const { return isChecked(); }
    void SetValue(bool v) { setChecked(v); }
    void SetFont(const FontSpec &spec) { setFont(MakeFont(spec)); }
    std::function<void()> Click;

  protected:
    QWidget *AsWidget() override { return this; }
};

} // namespace forms
