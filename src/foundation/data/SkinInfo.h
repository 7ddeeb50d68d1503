/*
 * Describes one skin as catalogue data held in the object, plus an unlocked flag held outside it
 * under a key made from the id. Copies of an entry therefore agree on whether it is unlocked.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

#include <string>

class CharacterAnimController;

/// An entry of the skin catalogue.
class SkinInfo {
public:
    // `InitInfo` assigns these by position, so a change of order here must be made there too.
    struct Setup {
        // False leaves the skin out of `SkinInfoSO::SkinsInfo`, though `SkinInfoSO::IsOwned` still
        // finds it.
        bool isAvailable = true;
        // Part of the stored key: a changed id loses sight of the saved unlock, and entries with
        // the same id share one.
        int id = 0;
        Template<CharacterAnimController> skinPrefab;
        int price = 0;
        bool defaultUnlock = false;
        Sprite previewSpr;
        std::string name;
        Sprite spriteDie;
    };
    explicit SkinInfo(Setup setup) : _setup(std::move(setup)) {}

    /// For authoring tools.
    void InitInfo(bool isAvailable, int id, Template<CharacterAnimController> skinPrefab, int price, bool defaultUnlock,
                  std::string name, Sprite previewSpr);

    bool IsAvailable() const { return _setup.isAvailable; }
    int Id() const { return _setup.id; }
    const Template<CharacterAnimController>& SkinPrefab() const { return _setup.skinPrefab; }
    int Price() const { return _setup.price; }
    bool DefaultUnlock() const { return _setup.defaultUnlock; }
    const Sprite& PreviewSpr() const { return _setup.previewSpr; }
    const std::string& Name() const { return _setup.name; }
    /// The eliminated character, for the lose panel.
    const Sprite& SpriteDie() const { return _setup.spriteDie; }

    /// Kept in the save store, not in the entry.
    bool IsUnlocked() const;
    void SetUnlocked(bool unlocked) const;

private:
    std::string UnlockKey() const;

    Setup _setup;
};
