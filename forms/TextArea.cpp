/*
 * Sets up a Qt plain text editor and converts line breaks at its boundary: the editor holds LF,
 * callers get CR LF.
 */
#include "forms/TextArea.h"

namespace forms
{

TextArea::TextArea(QWidget *parent, float left, float top, float width, float height)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    Move(left, top, width, height);
}

QString TextArea::Text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TextArea::SetText(const QString &text)
{
    // Turned to LF first, so that a CR LF pair counts as one break and Text() gives back one pair
    // for it.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
}

void TextArea::SetLocked(bool locked)
{
    // This resets the interaction flags, so the locked set must follow it; unlocking needs nothing
    // more to make the text editable.
    setReadOnly(locked);
    // A locked box still takes the focus and lets the keys move through it.
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
}

void TextArea::SetBackColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void TextArea::SetForeColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    setPalette(p);
}

} // namespace forms
