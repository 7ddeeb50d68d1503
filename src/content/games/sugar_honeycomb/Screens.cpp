/*
 * Builds the round's screen from three panels: the controls, the info and, last and therefore on
 * top, the shape picker. The control panel holds two groups for the two steps of the game, of
 * which only tracing starts active, and the picker starts hidden as well. Touches reach
 * `PanelControl` through the subscriptions made here, while a click on a card goes to that card's
 * own `ItemShapeUI`.
 */
#include "content/games/sugar_honeycomb/Screens.h"

#include "content/round/ForceGauge.h"
#include "content/round/RoundScreen.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "minigames/sugar_honeycomb/ForceBar.h"
#include "minigames/sugar_honeycomb/ItemShapeUI.h"
#include "minigames/sugar_honeycomb/PanelControl.h"
#include "minigames/sugar_honeycomb/PanelInfo.h"
#include "minigames/sugar_honeycomb/PanelSelectShape.h"

#include <fmt/core.h>

namespace MiniGame::SugarHoneycomb {

namespace {

const Place kHintPlace = At::Bottom(0, 110);
const Place kForceBarPlace = At::Right(-120, -150);

// Two cards and a gap take 976 of the page's width of 1080, and a third would not fit. In height,
// the title, the padding of 14, three rows and two gaps come to 1496 of 1520.
constexpr Vec2 kCardSize{470, 400};
const Place kLidPlace = At::Center(140, 8);
constexpr float kCardGap = 36;
/// The title and three rows of cards.
constexpr Vec2 kPickerSize{1080, 1520};
constexpr float kTitleHeight = 210;
constexpr Color kPickerWall = Color::Hex(0xFFA93A);

void AddControls(Entity& screen) {
    Entity& panel = RoundKit::AddControlPanel(screen, "control panel");
    Entity& tracing = Kit::AddGroup(panel, "tracing");
    Entity& breaking = Kit::AddGroup(panel, "breaking");
    breaking.SetActive(false);
    PointerEvents& hold = Kit::AddTouchArea(tracing, "trace");
    PointerEvents& tap = Kit::AddTouchArea(breaking, "break");
    auto& controls = panel.Add<PanelControl>({
        .step1 = tracing,
        .step1Tut = Kit::AddHint(tracing, kHintPlace, "Hold to trace the shape", Kit::Gesture::Hold),
        .step2 = breaking,
        .step2Tut = Kit::AddHint(breaking, kHintPlace, "Tap on the green!", Kit::Gesture::Tap),
        .forceBar = RoundKit::AddForceBar<ForceBar>(breaking, kForceBarPlace),
    });
    // Tracing lasts as long as the finger is down, so it needs both events. Breaking counts the
    // moment of the touch and needs only the first.
    hold.onDown.Subscribe(&controls, &PanelControl::Step1OnPointerDown);
    hold.onUp.Subscribe(&controls, &PanelControl::Step1OnPointerUp);
    tap.onDown.Subscribe(&controls, &PanelControl::Step2OnPointerDown);
}

/// Propped open against the tin, so that the shape shows.
Entity& AddLid(Entity& face, const std::string& name) {
    const Sprite picture = Sprite::Load(fmt::format("sprites/sugar_honeycomb/{}.svg", name));
    Entity& lid = Kit::AddPicture(face, kLidPlace.Sized(160, 300), picture).GetEntity();
    // The name serves both as the picture's file name and as the entity's name, so renaming a lid
    // means renaming its picture.
    lid.SetName(name);
    lid.SetLocalRotation(Euler(0, 0, 10));
    return lid;
}

// A plate along the card's bottom with a lock and an invitation to watch a video.
Entity& AddVideoStrip(Entity& face) {
    Entity& strip = Kit::AddPlate(face, At::Bottom(0, 22).Sized(270, 84), Palette::kVideo, Kit::kFullyRound);
    Kit::AddIcon(strip, At::Left(-30, 290).Sized(100), Icon::Lock);
    Kit::AddIconText(strip, At::Center().Sized(230, 64), Icon::Video, "Watch", Kit::kLabelText.Sized(48));
    return strip;
}

// Parts added later lie over earlier ones, so the order is preview, trophy, lids, strip. Both lids
// stand in the same place, a plain one and a gold one, and the card's component gets hold of each.
// Names count from 1: index 0 becomes "shape_1".
ItemShapeUI& AddCard(Entity& grid, std::size_t index) {
    Button& button =
        Kit::AddTileButton(grid, fmt::format("shape_{}", index + 1), At::Center().Sized(kCardSize.x, kCardSize.y));
    Entity& face = Kit::FaceOf(button);
    // It starts without a sprite, as the card is built from an index alone and knows no shape yet.
    Image& preview = Kit::AddPicture(face, At::Center(-42, 6).Sized(320), {});
    // A lid hides the trophy until the shape is completed.
    Kit::AddIcon(face, kLidPlace.Sized(120), Icon::Trophy);
    auto& item = button.GetEntity().Add<ItemShapeUI>({
        .shapePreview = preview,
        .lid = AddLid(face, "lid"),
        .lidGold = AddLid(face, "lid_gold"),
        .bottomUI = AddVideoStrip(face),
    });
    button.onClick.Subscribe(&item, &ItemShapeUI::OnClickItem);
    return item;
}

void AddPicker(Entity& screen, std::size_t shapeCount) {
    Entity& panel = RoundKit::AddControlPanel(screen, "shape picker");
    panel.SetActive(false);
    Kit::AddBackdrop(panel, kPickerWall);
    Kit::AddBunting(panel);
    Entity& page = Kit::AddFitted(panel, At::Inside({.top = 150, .bottom = 10}), kPickerSize);
    // Centres the ribbon 105 below the page's top, in the middle of the strip that the list leaves
    // free.
    Kit::AddRibbon(page, At::Top(0, -kTitleHeight / 2), "Pick a candy");

    auto& scroll = Kit::AddGroup(page, "shapes", At::Inside({.top = kTitleHeight})).Add<ScrollView>();
    std::vector<Ref<ItemShapeUI>> items;
    for (std::size_t i = 0; i < shapeCount; ++i) {
        // The cards are kept in the order of their index, which is also their order in the grid.
        items.emplace_back(AddCard(scroll.Content(), i));
    }
    scroll.Content().Add<GridLayout>({.cellSize = kCardSize, .spacing = Vec2{kCardGap}, .paddingTop = 14});
    // The panel must already have a `CanvasGroup` here; nothing in this function adds one.
    panel.Add<PanelSelectShape>({.items = std::move(items), .scroll = scroll, .canvasGroup = panel.Get<CanvasGroup>()});
}

}

void AddScreens(Entity& root, std::size_t shapeCount) {
    Entity& screen = RoundKit::AddScreen(root);
    AddControls(screen);
    Entity& info = Kit::AddPanel(screen, "info panel");
    info.Add<PanelInfo>(RoundKit::AddHeadsUp(info, false));
    AddPicker(screen, shapeCount);
}

}
