/*
 * Looks up clips in the character's tables, at random for idles, runs, dances and poses, and by
 * weapon index for the rest. The weapon getters work alike: `isShooting` chooses between the gun
 * and the knife list, and `At` takes the entry. The results are references into this component's
 * own lists, so copy the pointer to keep a clip for longer.
 */
#include "foundation/characters/CharacterAnimCollection.h"

#include "engine/core/Random.h"

namespace {

constexpr float kFirstIdleChance = 0.6f;

const ClipPtr& At(const CharacterClips::List& clips, int index) {
    // A negative index turns into a huge one in the cast, so it throws too.
    return clips.at(static_cast<std::size_t>(index));
}

}

const ClipPtr& CharacterAnimCollection::GetRandomIdle() const {
    // The second draw includes the first idle again: with four idles and even draws, it comes up
    // 0.6 + 0.4 / 4 = 70% of the time.
    return Random::Value() <= kFirstIdleChance ? Idles.at(0) : Random::Pick(Idles);
}

const ClipPtr& CharacterAnimCollection::GetRandomRun() const {
    return Random::Pick(Runs);
}

const ClipPtr& CharacterAnimCollection::GetRandomDance() const {
    return Random::Pick(Dances);
}

const ClipPtr& CharacterAnimCollection::GetRandomPose() const {
    return Random::Pick(Poses);
}

const ClipPtr& CharacterAnimCollection::GetFire(int index, bool isShooting) const {
    return At(isShooting ? shooting : throwKnife, index);
}

const ClipPtr& CharacterAnimCollection::GetIdleShooting(int index, bool isShooting) const {
    return At(isShooting ? idleShooting : idleKnife, index);
}

const ClipPtr& CharacterAnimCollection::GetRunShooting(int index, bool isShooting) const {
    return At(isShooting ? runShooting : runKnife, index);
}

const ClipPtr& CharacterAnimCollection::GetAttackBrainRot(int index, bool isShooting) const {
    return At(isShooting ? stAttackBrainRot : kniAttackBrainRot, index);
}

const ClipPtr& CharacterAnimCollection::GetIdleBrainRot(int index, bool isShooting) const {
    return At(isShooting ? stIdleBrainRot : kniIdleBrainRot, index);
}

const ClipPtr& CharacterAnimCollection::GetRunBrainRot(int index, bool isShooting) const {
    return At(isShooting ? stRunBrainRot : kniRunBrainRot, index);
}
