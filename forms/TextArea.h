// A multi-line text box: word-wrapped at its width, with a vertical scroll
// bar only. Line breaks of its text are carriage return and line feed.
#pragma once

#include "forms/Controls.h"

#include <QPlainTextEdit>

namespace forms
{

class TextArea : public QPlainTextEdit, public Placed
{
    Q_OBJECT
  public:
    TextArea(QWidget *parent, float left, float top, float width, float height);

    // The text with CR LF line breaks (a lone LF is taken as a break too).
    QString Text() const;
    void SetText(const QString &text);
    // Locked: the text can be read, selected and scrolled, not changed.
    void SetLocked(bool locked);
    bool Locked() const { return isReadOnly(); }
    void SetBackColor(const QColor &c);
    void SetForeColor(const QColor &c);
    void SetFont(const FontSpec &spec) { setFont(MakeFont(spec)); }

  protected:
    QWidget *AsWidget() override { return this; }
};

} // namespace forms
