/*
 * Lays out the offline dialog on a screen above the loading overlays, and hands its panel and its
 * settings button to `PanelNoInternet`.
 */
#include "content/services/NoConnectionOverlay.h"

#include "content/ui/Kit.h"

namespace {

/// Above the loading screens, whose bars wait for it.
constexpr int kSortingOrder = 170;

}

PanelNoInternet& AddNoConnectionOverlay(Entity& root) {
    const Kit::Dialog dialog = Kit::AddDialog(Kit::AddScreen(root, kSortingOrder), "no connection",
                                              {.title = "No connection", .size = {880, 900}, .closeButton = ""});
    dialog.panel.SetActive(false);
    Kit::Sway(Kit::AddIcon(dialog.card, At::Top(0, -260).Sized(290), Icon::WifiOff).GetEntity());
    Kit::AddText(dialog.card, At::Top(0, -510).Sized(740, 210),
                 "The coop is offline. The game goes on as soon as you are connected again.", Kit::kBodyText);
    Button& settings = Kit::AddButton(dialog.card, "wifi_settings", At::Bottom(0, 160).Sized(660, 160),
                                      {"Wi-Fi settings", Icon::Gear, Kit::ButtonStyle::Neutral});
    // The component sits on the root and not on the hidden panel, so it stays active while the
    // panel is off.
    return root.Add<PanelNoInternet>({.content = dialog.panel, .btnOk = settings});
}
