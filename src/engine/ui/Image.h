#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

/// How an image grows as its fill amount goes from 0 to 1.
enum class FillMethod {
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    Clockwise, ///< from twelve o'clock
    Anticlockwise,
};

/// A tinted sprite, or a plain colour. A sprite with a border is nine-sliced, except under a radial fill.
class Image final : public Graphic {
public:
    struct Setup {
        Sprite sprite;
        Color color;
        /// Fits the sprite inside the rectangle instead of stretching it.
        bool keepAspect = false;
        /// Canvas units for each unit of the sprite's border. Borders shrink further when they would not fit.
        float borderScale = 1;
        FillMethod fillMethod = FillMethod::FromLeft;
        float fillAmount = 1;
        /// Keeps touches from whatever is drawn beneath it, even when it is transparent.
        bool blocksTouches = false;
    };
    Image() : Image(Setup{}) {}
    explicit Image(const Setup& setup) : Graphic(setup.color), _setup(setup) {}

    const Sprite& GetSprite() const { return _setup.sprite; }
    void SetSprite(Sprite sprite) { _setup.sprite = std::move(sprite); }
    float FillAmount() const { return _setup.fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { _setup.fillAmount = Clamp01(amount); }
    bool BlocksTouches() const { return _setup.blocksTouches; }
    void SetBlocksTouches(bool blocks) { _setup.blocksTouches = blocks; }

    void Paint(Painter& painter) const override;

private:
    Setup _setup;
};
