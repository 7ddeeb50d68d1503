#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace MiniGame::SugarHoneycomb {

class Honeycomb;

/// An entry of the shape table.
class HoneycombData {
public:
    struct Setup {
        int id = 0;
        Template<Honeycomb> honeycombPrefab;
        /// Above 0 the shape is locked, unless the save store says otherwise.
        int unlockPrice = 0;
        Sprite previewSpr;
        /// Only carried: a win pays the reward of every game.
        int completeCoinReward = 300;
    };
    explicit HoneycombData(Setup setup) : _setup(std::move(setup)) {}

    int ID() const { return _setup.id; }
    const Template<Honeycomb>& HoneycombPrefab() const { return _setup.honeycombPrefab; }
    int UnlockPrice() const { return _setup.unlockPrice; }
    const Sprite& PreviewSpr() const { return _setup.previewSpr; }
    int CompleteCoinReward() const { return _setup.completeCoinReward; }

    /// Both flags are kept in the save store, by id.
    bool IsUnlocked() const;
    bool IsCompleted() const;
    void SetUnlocked(bool unlocked) const;
    void SetCompleted(bool completed) const;

private:
    Setup _setup;
};

}
