/*
 * Builds the settings dialog: a card with a column of switch rows taken from a table, and a
 * privacy button below them. The panel is made at its taller size, hidden at once and then filled.
 * A click on a switch goes to the toggle component that AddRow puts on its button, and the close
 * button goes to the PanelSetting added to the panel.
 */
#include "content/home/SettingsPanel.h"

#include "content/services/AdWidgets.h"
#include "content/ui/Kit.h"
#include "foundation/settings/ToggleSoundHapticButton.h"
#include "home/PanelSetting.h"

namespace {

constexpr float kCardWidth = 880;
constexpr float kPlainHeight = 740, kHeightWithPrivacy = 910;
constexpr float kFirstRow = -215, kRowPitch = 185;

struct Row {
    const char* button;
    const char* caption;
    Icon icon;
    Color color;
    TypeToogle type;
};

// The order here is the order on the card, top down, at -215, -400 and -585. A fourth row would
// take -770 and push the privacy button from -760 to -945, past the end of the 910 card, so both
// heights must grow with the table.
constexpr std::array<Row, 3> kRows{{
    {"sound", "Sound", Icon::Sound, Palette::kNeutral, TypeToogle::ToogleSound},
    {"music", "Music", Icon::Music, Palette::kDanger, TypeToogle::TooggleMusic},
    {"haptic", "Vibration", Icon::Vibration, Palette::kCoin, TypeToogle::ToogleHapic},
}};

void AddRow(Entity& card, float y, const Row& row) {
    Entity& well = Kit::AddWell(card, At::Top(0, y).Sized(750, 160)).GetEntity();
    Entity& badge = Kit::AddPlate(well, At::Left(85, -3).Sized(116), row.color, Kit::kFullyRound);
    Kit::AddIcon(badge, At::Center().Sized(76), row.icon);
    Kit::AddText(well, At::Left(315, -3).Sized(300, 80), row.caption,
                 Kit::kBodyText.Sized(58).Aligned(TextAlign::Left));

    const Kit::Switch widget = Kit::AddSwitch(well, row.button, At::Right(-150, -3));
    auto& toggle = widget.button.GetEntity().Add<ToggleSoundHapticButton>({
        .type = row.type,
        .handle = widget.knob.GetRect(),
        .posScrollOnOff = widget.knobPositions,
        .imgBG = widget.track,
        .imgHandle = widget.knob,
        .txtOnOff = {widget.onLabel, widget.offLabel},
        .sprHandleOnOffs = {widget.knobOn, widget.knobOff},
    });
    widget.button.onClick.Subscribe(&toggle, &ToggleSoundHapticButton::ClickMe);
}

// The action holds the card by reference, so it must not run after the card is gone.
Action Resize(Entity& card, float height) {
    return {card, [&card, height] { card.Get<RectTransform>().SetSize({kCardWidth, height}); }};
}

}

void AddSettingsPanel(Entity& screens) {
    const Kit::Dialog dialog =
        Kit::AddDialog(screens, "settings panel",
                       {.title = "Settings", .size = {kCardWidth, kHeightWithPrivacy}, .ribbon = Palette::kNeutral});
    dialog.panel.SetActive(false);
    float y = kFirstRow;
    for (const Row& row : kRows) {
        AddRow(dialog.card, y, row);
        y -= kRowPitch;
    }
    Kit::AddPrivacyButton(dialog.card, At::Top(0, y + 10), Resize(dialog.card, kHeightWithPrivacy),
                          Resize(dialog.card, kPlainHeight));
    dialog.close->onClick.Subscribe(&dialog.panel.Add<PanelSetting>(), &PanelSetting::OnClickClose);
}
