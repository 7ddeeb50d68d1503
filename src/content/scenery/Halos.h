#pragma once

#include "content/scenery/Prop.h"
#include "engine/render/Visual.h"

namespace Scenery {

/// The gently twinkling glows round a stage's lamps, in one batch.
class Halos final : public Visual {
public:
    explicit Halos(std::vector<Lamp> lamps) : _lamps(std::move(lamps)) {}

    void Submit(RenderQueue& queue) const override;

private:
    std::vector<Lamp> _lamps;
};

}
