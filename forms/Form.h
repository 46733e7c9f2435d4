// The base of every window but the main one: a fixed-size modal window laid
// out in twips, with an optional persistent drawing surface.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <utility>

class QPainter;

namespace forms
{

class Form : public QDialog
{
    Q_OBJECT
  public:
    enum class Frame {
        Tool,      // thin caption with a close button, fixed size
        TitleOnly, // thin caption without any button, fixed size
        NoCaption, // thin fixed border, no title bar, no control box
    };

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    void SetClientSize(int widthTwips, int heightTwips);
    // Places the client area's top-left corner on the screen.
    void SetClientPosition(int leftTwips, int topTwips);
    int ClientWidthTwips() const;
    int ClientHeightTwips() const;
    void SetFrame(Frame frame);
    Frame FrameKind() const { return frame_; }
    void SetCaption(const QString &caption);
    void SetBackColor(const QColor &color);

    // Shows the window modally until it is closed; returns at once if the
    // window was closed before it was shown.
    void ShowModal();

    // Closes the window: announces it (its timers stop), hides it and ends
    // its modal loop.
    // Safe from inside any handler, also of another window nested in its
    // opening; the object itself is destroyed by whoever opened it.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    // Whether the window has been painted on the screen at least once.
    bool WasPainted() const { return painted_; }

    // Persistent drawing in twips (origin at the client area's top left).
    // What is drawn stays until the window closes and lies under every control.
    // Lines are one pixel of the window wide, drawn at the screen's device
    // pixel ratio.
    void DrawLine(double x1, double y1, double x2, double y2, const QColor &color);
    // The surface: as many device pixels per window pixel as its
    // devicePixelRatio() says.
    const QImage &Surface() const { return surface_; }
    // Paints on the persistent surface with one painter (in the window's
    // pixels), for drawings of many parts.
    void PaintSurface(const std::function<void(QPainter &)> &paint);

  signals:
    void firstPainted();
    // The window has been closed, by its code or from its frame.
    void unloaded();

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void MarkUnloaded();
    void EnsureSurface();

    Frame frame_ = Frame::Tool;
    bool unloaded_ = false;
    bool painted_ = false;
    bool closingByCode_ = false;
    QImage surface_;
};

// Opens a window of type W modally over `owner`, the window that it stands
// over and that takes no input meanwhile (usually the opener): constructs it
// from the arguments given with the owner as its parent, runs its Form_Load,
// shows it until it closes, then destroys it.
template <class W, class... Args> void OpenModal(QWidget *owner, Args &&...args)
{
    W window(std::forward<Args>(args)..., owner);
    window.Form_Load();
    window.ShowModal();
}

} // namespace forms
