#pragma once

#include "engine/animation/Track.h"
#include "engine/scene/Entity.h"

#include <memory>
#include <string>
#include <vector>

class AnimationClip;
using ClipPtr = std::shared_ptr<const AnimationClip>;

/// What moves over a stretch of time, shared by all who play it:
///
///     AnimationClip("Show", 0.3f)
///         .Scale("Card", Keys({{0, 0.6f}, {0.3f, 1, Ease::OutBack}}))
///         .Value<&CanvasGroup::SetAlpha>("", Keys({{0, 0}, {0.15f, 1}}))
///         .Build()
///
/// A target is the name of an entity under the one that plays the clip; the empty name is that entity itself.
/// Positions, rotations and scales are local values. One that no playing clip drives goes back to what it was before
/// the first clip drove it, and is then left alone; a `Value` keeps its last value.
class AnimationClip {
public:
    using Setter = void (*)(Entity& target, float value);
    enum class Property { Position, Rotation, Scale, Value };

    struct Line {
        std::string target;
        Property property;
        Setter setter;
        /// A `Value` is in x.
        Track<Vec3> track;
    };
    struct Cue {
        float time;
        std::string name;
    };

    /// Throws unless `seconds` is above zero.
    AnimationClip(std::string name, float seconds);

    AnimationClip& Looping();
    AnimationClip& Position(std::string target, Track<Vec3> track);
    /// Euler angles.
    AnimationClip& Rotation(std::string target, Track<Vec3> track);
    AnimationClip& Scale(std::string target, Track<Vec3> track);
    AnimationClip& Scale(std::string target, Track<float> track);
    /// The target is active while the track is above one half.
    AnimationClip& Active(std::string target, Track<float> track);
    /// Clips blend a value with each other when they name the same setter.
    AnimationClip& Value(std::string target, Setter setter, Track<float> track);
    /// Through a method of one of the target's components.
    template <auto Method>
    AnimationClip& Value(std::string target, Track<float> track) {
        const Setter setter = [](Entity& entity, float value) { Call(entity, Method, value); };
        return Value(std::move(target), setter, std::move(track));
    }
    /// Announced by whatever plays the clip, each time that it passes `time`.
    AnimationClip& Event(float time, std::string name);
    /// Moves this clip into one that can be played.
    ClipPtr Build();

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }
    const std::vector<Line>& Lines() const { return _lines; }
    /// In order of time.
    const std::vector<Cue>& Events() const { return _events; }

private:
    template <class Part, class Result>
    static void Call(Entity& entity, Result (Part::*method)(float), float value) {
        (entity.Get<Part>().*method)(value);
    }

    AnimationClip& Add(Line line);

    std::string _name;
    float _length;
    bool _looping = false;
    std::vector<Line> _lines;
    std::vector<Cue> _events;
};
