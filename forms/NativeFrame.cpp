/*
 * Writes the decoration field of a window's Motif hints over Qt's own X connection, or compiles to
 * an empty function where XCB support is absent. The hints are read, altered and written back
 * whole, because the property is replaced as a unit.
 */
#include "forms/NativeFrame.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(VELMARIS_HAVE_XCB) && QT_CONFIG(xcb)
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace forms
{

#if defined(VELMARIS_HAVE_XCB) && QT_CONFIG(xcb)

namespace
{
// The Motif window manager hints, which X11 window managers read for the
// decoration of a window: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kHintsLength = 5;

xcb_atom_t MotifHintsAtom(xcb_connection_t *c)
{
    // Interned once and kept, a failure included, so later calls need no round trip to the server.
    static const xcb_atom_t atom = [c] {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }();
    return atom;
}
} // namespace

void RequestBorderOnly(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_atom_t atom = MotifHintsAtom(c);
    if (atom == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Keep what Qt has said of the window's functions; change its decoration.
    std::uint32_t hints[kHintsLength] = {};
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, atom, atom, 0, kHintsLength), nullptr);
    // The request counts 32-bit units (5), this length counts bytes (20); a missing or shorter
    // property leaves the hints all zero.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof hints))
        std::memcpy(hints, xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    // This flag tells the window manager to heed hints[2]; the other flags stay as read.
    hints[0] |= kHintsDecorations;
    hints[2] = kDecorBorder;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, kHintsLength, hints);
    // Requests are buffered, so the flush sends the change now.
    xcb_flush(c);
}

#else

void RequestBorderOnly(QWidget *) {}

#endif

} // namespace forms
