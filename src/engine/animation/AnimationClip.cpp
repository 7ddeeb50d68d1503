/*
 * Collects the tracks and events of a clip through chained calls, until `Build` makes it shared
 * and constant. Every track becomes a `Line` with a `Vec3` track, so one of plain numbers is first
 * spread over the three axes.
 */
#include "engine/animation/AnimationClip.h"

namespace {

Track<Vec3> OnAllAxes(Track<float> track) {
    return [track = std::move(track)](float seconds) { return Vec3{track(seconds)}; };
}

void SetActive(Entity& target, float value) {
    target.SetActive(value > 0.5f);
}

}

AnimationClip::AnimationClip(std::string name, float seconds) : _name(std::move(name)), _length(seconds) {
    // Written as a negation so that it refuses NaN as well as zero and less.
    if (!(seconds > 0)) {
        throw std::invalid_argument("The clip " + _name + " has no length");
    }
}

AnimationClip& AnimationClip::Looping() {
    _looping = true;
    return *this;
}

AnimationClip& AnimationClip::Position(std::string target, Track<Vec3> track) {
    return Add({std::move(target), Property::Position, nullptr, std::move(track)});
}

AnimationClip& AnimationClip::Rotation(std::string target, Track<Vec3> track) {
    return Add({std::move(target), Property::Rotation, nullptr, std::move(track)});
}

AnimationClip& AnimationClip::Scale(std::string target, Track<Vec3> track) {
    return Add({std::move(target), Property::Scale, nullptr, std::move(track)});
}

AnimationClip& AnimationClip::Scale(std::string target, Track<float> track) {
    return Scale(std::move(target), OnAllAxes(std::move(track)));
}

AnimationClip& AnimationClip::Active(std::string target, Track<float> track) {
    // Being a value with one common setter, it blends between clips, and `SetActive` cuts the
    // blend at one half.
    return Value(std::move(target), SetActive, std::move(track));
}

AnimationClip& AnimationClip::Value(std::string target, Setter setter, Track<float> track) {
    return Add({std::move(target), Property::Value, setter, OnAllAxes(std::move(track))});
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
    // The upper bound puts a cue behind those of the same time, so they keep the order in which
    // they were added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &Cue::time), {time, std::move(name)});
    return *this;
}

ClipPtr AnimationClip::Build() {
    // This empties the builder, so it comes last in the chain.
    return std::make_shared<const AnimationClip>(std::move(*this));
}

AnimationClip& AnimationClip::Add(Line line) {
    _lines.push_back(std::move(line));
    return *this;
}
