#include "platform/window_state.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tulvane::platform {

namespace {

// Qt writes "start iconic" into an X window's hints when it minimises the window and leaves it
// there when the window manager restores the window, so the next show would map it iconic
// again, whatever Qt's own state says. The hints are set back to a normal start first.
void startNormal(const QWidget& window)
{
#if QT_CONFIG(xcb)
    // The offscreen platform answers for X too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || !window.testAttribute(Qt::WA_WState_Created))
        return;
    // The ICCCM hints: flags, input, initial state and six more words; flag bit 1 says the
    // initial state is given.
    constexpr std::uint32_t kStateHint = 1u << 1;
    constexpr std::uint32_t kNormalState = 1;
    std::array<std::uint32_t, 9> hints{};

    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0,
                                                hints.size()),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return;
    const std::size_t words = std::min(hints.size(), std::size_t(xcb_get_property_value_length(reply.get())) / 4);
    if (words < 3)
        return;
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), words * 4);
    if (!(hints[0] & kStateHint) || hints[2] == kNormalState)
        return;
    hints[2] = kNormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        std::uint32_t(words), hints.data());
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace

void showRestored(QWidget& window)
{
    startNormal(window);
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace tulvane::platform
