/*
 * Builds the three kinds of game tile, each on a root that it first gives the common tile size.
 * The list tile and the reel tile share one layout of picture, name and scores, made by AddFace
 * and handed to the component that runs the tile. Their colours come from the tile's place among
 * its siblings, so a root must already have its parent when it is built.
 */
#include "content/home/GameTiles.h"

#include "content/ui/Kit.h"
#include "home/MiniGameUIItem.h"
#include "home/PreviewGameItem.h"

namespace Home {

namespace {

constexpr float kPictureSide = 452;
constexpr float kRadius = 56;
constexpr std::array kListStyles{Kit::ButtonStyle::Coin, Kit::ButtonStyle::Danger, Kit::ButtonStyle::Go,
                                 Kit::ButtonStyle::Neutral, Kit::ButtonStyle::Video};

constexpr std::array kReelColors{Palette::kCoin, Palette::kDanger, Palette::kGo, Palette::kNeutral};

Place TilePlace() {
    return At::Center().Sized(kTileWidth, kTileHeight);
}

Label& AddScore(Entity& face, float x, Icon icon) {
    Entity& pill =
        Kit::AddShape(face, At::Top(x, -565).Sized(190, 62), Palette::kInk.WithAlpha(0.45f), Kit::kFullyRound)
            .GetEntity();
    return Kit::AddIconText(pill, At::Fill(), icon, "0", Kit::kSmallText);
}

GameTileFace AddFace(Entity& face) {
    // The picture's centre is half its side plus 12 down, -12 - 226 = -238, which keeps its top
    // edge 12 below that of the face.
    return {
        .gamePreview = Kit::AddFramedPicture(face, At::Top(0, -12 - kPictureSide / 2).Sized(kPictureSide)),
        .gameNameTxt = Kit::AddText(face, At::Top(0, -497).Sized(440, 66), "", Kit::kLabelText.Sized(50)),
        .winCountTxt = AddScore(face, -105, Icon::Trophy),
        .loseCountTxt = AddScore(face, 105, Icon::BrokenEgg),
    };
}

/// Neighbours differ in colour.
auto InTurn(const auto& choices, const Entity& newTile) {
    // The new tile is already counted among the children, hence the - 1: the first gets choice 0,
    // and with five styles the sixth starts again at 0.
    return choices[(newTile.Parent()->Children().size() - 1) % choices.size()];
}

}

MiniGameUIItem& BuildListTile(Entity& root) {
    root.Add<RectTransform>(TilePlace().Layout());
    Button& button = Kit::AddTileButton(root, "game", TilePlace(), InTurn(kListStyles, root));
    // The component sits on the button's entity and not on the root, so the item returned belongs
    // to a descendant of the root.
    auto& item = button.GetEntity().Add<MiniGameUIItem>(AddFace(Kit::FaceOf(button)));
    button.onClick.Subscribe(&item, &MiniGameUIItem::OnClickMe);
    return item;
}

Entity& BuildComingSoonTile(Entity& root) {
    root.Add<RectTransform>(TilePlace().Layout());
    Entity& plate = Kit::AddPlate(root, At::Fill(), Color::Hex(0x5B4A7A), kRadius);
    Entity& window =
        Kit::AddShape(plate, At::Top(0, -245).Sized(430), Palette::kInk.WithAlpha(0.4f), kRadius - 20).GetEntity();
    Kit::Sway(Kit::AddIcon(window, At::Center().Sized(240), Icon::Gift).GetEntity());
    Kit::AddText(plate, At::Bottom(0, 95), "Coming soon");
    return root;
}

PreviewGameItem& BuildReelTile(Entity& root) {
    root.Add<RectTransform>(TilePlace().Layout());
    Entity& plate = Kit::AddPlate(root, At::Inside({.bottom = 10}), InTurn(kReelColors, root), kRadius);
    return root.Add<PreviewGameItem>(AddFace(Kit::AddGroup(plate, "face", At::Fill(Kit::kLineWidth))));
}

}
