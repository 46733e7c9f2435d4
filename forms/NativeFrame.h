// What the window flags of Qt cannot ask every window system for.
#pragma once

class QWidget;

namespace forms
{

// Asks the window manager to draw a border around the window and nothing
// else: no title bar, no buttons. Qt's flags ask X11 window managers for
// no decoration at all once the title is left out. Call before the window
// is first mapped (from its show event); elsewhere it does nothing.
void RequestBorderOnly(QWidget *window);

} // namespace forms
