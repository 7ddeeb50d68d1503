#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

/// An unlit picture in the scene, centred on its entity: in the entity's x-y plane, or turned to the camera.
class SpriteRenderer final : public Visual {
public:
    struct Setup {
        Sprite sprite;
        /// Before the entity's scale.
        Vec2 size{1};
        Color color;
        bool billboard = false;
        Blend blend = Blend::Transparent;
        /// See `Material::order`.
        int order = 0;
        /// See `Material::onTop`.
        bool onTop = false;
    };

    explicit SpriteRenderer(Setup setup) : _setup(std::move(setup)) {}

    const Sprite& GetSprite() const { return _setup.sprite; }
    void SetSprite(Sprite sprite) { _setup.sprite = std::move(sprite); }
    Color GetColor() const { return _setup.color; }
    void SetColor(Color color) { _setup.color = color; }
    Vec2 Size() const { return _setup.size; }
    void SetSize(Vec2 size) { _setup.size = size; }

    void Submit(RenderQueue& queue) const override;

private:
    Setup _setup;
};
