#pragma once

// What the desktop tests of an online table share: a port free on this
// computer for the table, and a click on a button of the lobby.

#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "deals/OnlineSession.h"
#include "display/OnlineLobby.h"

namespace smoke {

// A port free on this computer; 0 when there is none.
inline int FreePort(CTolvane15App& app)
{
    COnlineSession probe(*app.mDoc()->m_pGameSettings, *app.mDoc()->m_pGuiSettings);
    if (!probe.mHost("127.0.0.1", 0, "Probe", ""))
        return 0;
    return probe.mPort();
}

// A click in the middle of the lobby's button (0..3 the seats, 5 Ready,
// 6 Start Game).
inline void ClickLobby(CTolvane15App& app, int code)
{
    const TRect& r = NOnlineLobby::kButtonRects[static_cast<std::size_t>(code)];
    app.mView()->OnLButtonDown({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0);
}

} // namespace smoke
