/*
 * Blends in three steps: `Bind` maps a clip's lines to channels, `Add` sums weighted samples into
 * them, and `Apply` writes and clears the sums. Channels are appended and never removed, so the
 * indices that `Bind` gives stay good.
 */
#include "engine/animation/PoseBlender.h"

#include <fmt/core.h>

namespace {

using Property = AnimationClip::Property;

Vec4 Parts(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// For `Value` this gives the scale, which `Write` never uses as a rest.
Vec4 Read(const Entity& target, Property property) {
    if (property == Property::Rotation) {
        return Parts(target.LocalRotation());
    }
    return {property == Property::Position ? target.LocalPosition() : target.LocalScale(), 0};
}

}

std::vector<std::size_t> PoseBlender::Bind(const AnimationClip& clip, Entity& root) {
    std::vector<std::size_t> bound;
    bound.reserve(clip.Lines().size());
    for (const AnimationClip::Line& line : clip.Lines()) {
        const Ref<Entity> target = line.target.empty() ? Ref<Entity>(root) : root.FindChild(line.target);
        if (!target) {
            throw std::invalid_argument(
                fmt::format("The clip {} moves {}, which is not under {}", clip.Name(), line.target, root.Name()));
        }
        // Clips that move the same property of the same target share a channel, which is what lets
        // them blend.
        const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) {
            return channel.target == target && channel.property == line.property && channel.setter == line.setter;
        });
        // Taken before `push_back`, which invalidates `known`. For a new channel it equals the old
        // size, the index about to be filled.
        bound.push_back(static_cast<std::size_t>(known - _channels.begin()));
        if (known == _channels.end()) {
            // The rest pose is whatever the target has when the channel is first bound.
            _channels.push_back({target, line.property, line.setter, Read(*target, line.property), {}});
        }
    }
    return bound;
}

void PoseBlender::Add(std::size_t channel, Vec3 sample, float weight) {
    Channel& into = _channels[channel];
    Accumulate(into, into.property == Property::Rotation ? Parts(Euler(sample)) : Vec4{sample, 0}, weight);
}

void PoseBlender::Apply() {
    // By index and by copy: a setter can run game code that binds another clip.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel channel = _channels[i];
        // Remembering this gives a channel one more write after its last sample, which returns it
        // to rest; after that it is left alone.
        _channels[i].driven = channel.weight > 0;
        _channels[i].weight = 0;
        _channels[i].sum = {};
        if (channel.target && (channel.weight > 0 || channel.driven)) {
            Write(channel);
        }
    }
}

void PoseBlender::Accumulate(Channel& channel, Vec4 value, float weight) {
    // A quaternion and its negative are one rotation; adding the nearer one takes the shorter way round.
    const bool flip = channel.property == Property::Rotation && glm::dot(channel.sum, value) < 0;
    channel.sum += value * (flip ? -weight : weight);
    channel.weight += weight;
}

void PoseBlender::Write(Channel channel) {
    // At weight 0.25, a position of 8 with a rest of 0 sums to 2 and is written as 2. A `Value`
    // has no rest, so the division below gives back 8, and without any weight its setter is not
    // called.
    if (channel.property != Property::Value && channel.weight < 1) {
        Accumulate(channel, channel.rest, 1 - channel.weight);
    }
    if (channel.weight == 0) {
        return;
    }
    const Vec4 value = channel.sum / channel.weight;
    switch (channel.property) {
    case Property::Position: channel.target->SetLocalPosition(Vec3{value}); break;
    case Property::Rotation:
        // The sum of several quaternions is not of unit length, and this constructor takes w
        // first.
        channel.target->SetLocalRotation(glm::normalize(Quat{value.w, value.x, value.y, value.z}));
        break;
    case Property::Scale: channel.target->SetLocalScale(Vec3{value}); break;
    case Property::Value: channel.setter(*channel.target, value.x); break;
    }
}
