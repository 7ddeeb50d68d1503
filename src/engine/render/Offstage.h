#pragma once

#include "engine/scene/Component.h"

/// Makes its entity, and all under it, a world of its own: a camera sees only the things and the sky that share its
/// nearest `Offstage`. A canvas has one, so that scene cameras skip its models; so does a set that is built only to
/// be pictured on a texture.
class Offstage final : public Component {
private:
    void OnAttach() override;
};
