/*
 * Shows a bubble round the human while the running game says it is protected. ShieldBubble asks
 * the controller each frame and acts only on a change: it inflates the bubble when protection
 * begins, and bursts it with a sound when protection ends.
 */
#include "content/games/green_light_red_light/Shield.h"

#include "content/effects/Effects.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr Vec3 kCenter{0, 0.95f, 0};
constexpr float kDiameter = 2.4f;
constexpr float kInflateTime = 0.35f;

// Sits on the parent of the bubble, which stays active while the bubble is switched on and off.
class ShieldBubble final : public Component {
public:
    ShieldBubble(Ref<Entity> bubble, Ref<ParticleEmitter> burst) : _bubble(bubble), _burst(burst) {}

private:
    void OnFrame() override {
        const bool shielded = RunningGame<GreenLightRedLightController>()->IsPlayerProtected();
        // The bubble's own active flag is the memory of the last state, so nothing else may switch
        // it.
        if (shielded == _bubble->IsActive()) {
            return;
        }
        _bubble->SetActive(shielded);
        if (shielded) {
            // Starts small on every showing, since the last inflation left the scale at 1. OutBack
            // swells it a little past full size before it settles.
            _bubble->SetLocalScale(0.2f);
            Tween::Scale(_bubble, 1, kInflateTime).SetEase(Ease::OutBack);
        } else {
            _burst->Play();
            SoundManager::PlayAudio(SoundType::SFX_Hopscotch_Glass_Broke);
        }
    }

    Ref<Entity> _bubble;
    Ref<ParticleEmitter> _burst;
};

}

void AddShieldBubble(Entity& human) {
    Entity& shield = human.AddChild("shield", {kCenter});
    Entity& bubble = shield.AddChild("bubble");
    bubble.Add<SpriteRenderer>(
        {.sprite = Sprite::Load("sprites/green_light/bubble.svg"), .size = Vec2{kDiameter}, .billboard = true});
    // Must start hidden: otherwise the first frame without protection would count as a loss and
    // play the burst and its sound.
    bubble.SetActive(false);
    shield.Add<ShieldBubble>(bubble, Effects::AddShards(shield, Color::Hex(0x7FD4FF), {.position = kUp * 0.5f}));
}

}
