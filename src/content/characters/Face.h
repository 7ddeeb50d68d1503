#pragma once

#include "content/characters/Mood.h"
#include "engine/scene/Component.h"

#include <array>

class MeshRenderer;

namespace Chicken {

/// Shows the mood that the playing clips weigh most, and blinks.
class Face final : public Component {
public:
    void SetWeight(Mood mood, float weight) { _weights[static_cast<std::size_t>(mood)] = weight; }
    /// Overrules the clips.
    void SetKnockedOut(bool knockedOut) { _knockedOut = knockedOut; }
    Mood Shown() const { return _shown; }

private:
    void OnAttach() override;
    void OnLateFrame() override;
    Mood Wanted() const;

    std::array<Ref<MeshRenderer>, kMoodCount> _looks;
    std::array<float, kMoodCount> _weights{};
    Mood _shown = Mood::Calm;
    bool _knockedOut = false;
    /// Below zero while the eyes are shut.
    float _untilBlink = 0;
};

}
