#pragma once

#include "engine/animation/AnimationClip.h"

/// Sums weighted samples of clips, and writes the result to the entities. A channel is one property of one entity.
class PoseBlender {
public:
    /// The channel of each line of `clip`. Throws when a target is not under `root`.
    std::vector<std::size_t> Bind(const AnimationClip& clip, Entity& root);
    void Add(std::size_t channel, Vec3 sample, float weight);
    /// Writes what was added since the last call. Weight that is missing goes to the rest pose.
    void Apply();

private:
    struct Channel {
        Ref<Entity> target;
        AnimationClip::Property property;
        AnimationClip::Setter setter;
        /// A rotation is a quaternion's four parts.
        Vec4 rest, sum;
        float weight = 0;
        bool driven = false;
    };

    static void Accumulate(Channel& channel, Vec4 value, float weight);
    static void Write(Channel channel);

    std::vector<Channel> _channels;
};
