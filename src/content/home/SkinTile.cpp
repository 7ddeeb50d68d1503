#include "content/home/SkinTile.h"

#include "content/home/Podium.h"
#include "content/ui/Kit.h"
#include "foundation/characters/CharacterAnimController.h"
#include "foundation/data/SkinInfo.h"
#include "home/SkinItemUI.h"

namespace Home {

namespace {

constexpr float kModelScale = 350;
/// A tile turns its skin by this much for each canvas unit that it is off the centre, so that all look inwards.
constexpr float kTurnPerUnit = 0.06f;

/// Names the tile once it knows its skin, and keeps the model turned.
class SkinTileLook final : public Component {
public:
    SkinTileLook(Ref<Label> name, Ref<Entity> turntable) : _name(name), _turntable(turntable) {}

private:
    void OnStart() override { _name->SetText(GetEntity().Get<SkinItemUI>().SkinInfo().Name()); }
    void OnLateFrame() override { _turntable->SetLocalRotation(Euler(0, GetEntity().Position().x * kTurnPerUnit, 0)); }

    Ref<Label> _name;
    Ref<Entity> _turntable;
};

Entity& AddMark(Entity& tile, Icon icon, Color color) {
    Entity& mark = Kit::AddPlate(tile, At::Center(190, kSkinTileFeet + 10).Sized(130), color, Kit::kFullyRound);
    Kit::AddIcon(mark, At::Center().Sized(88), icon);
    return mark;
}

}

SkinItemUI& BuildSkinTile(Entity& root) {
    root.Add<RectTransform>(RectTransform::Stretched());
    Entity& tile = Kit::AddFitted(root, At::Fill(), kSkinTileSize);
    Entity& turntable = Kit::AddModelStand(tile, At::Center(0, kSkinTileFeet), kModelScale).AddChild("turntable");
    AddPodium(turntable, Palette::kDanger);
    Label& name = Kit::AddTag(tile, At::Center(0, kSkinTileFeet - 160).Sized(450, 104), "", Color::Hex(0x5B4A7A));

    auto& item = root.Add<SkinItemUI>({
        .chickenPos = turntable.AddChild("chicken", {.scale = Vec3{1 / SkinItemUI::kModelScale}}),
        .lock = AddMark(tile, Icon::Lock, Color::Hex(0x5B4A7A)),
        .unequip = Kit::AddGroup(tile, "not equipped"),
        .equiped = AddMark(tile, Icon::Check, Palette::kGo),
    });
    root.Add<SkinTileLook>(name, turntable);
    return item;
}

}
