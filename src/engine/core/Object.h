#pragma once

#include <cstdint>

/// Names one object for as long as it lives, and nothing afterwards.
class ObjectId {
public:
    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    friend bool operator==(ObjectId, ObjectId) = default;

private:
    friend class Object;

    /// The current generation of every slot. A plain pointer, so that it is usable before and after `main`.
    static constinit inline std::uint32_t* _generations = nullptr;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that a `Ref` can point at, and that can own callbacks, subscriptions and tweens. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }

    /// Whether what this object owns goes on while the app is paused.
    virtual bool RunsWhilePaused() const { return false; }

protected:
    /// Empties every `Ref` to this object and drops all that it owns. The object lives on under a new id.
    void RenewId();

private:
    ObjectId _id;
};

/// An owner that is nothing else: for callbacks that must end before the object that holds it does.
class Lifetime final : public Object {
public:
    /// Drops everything owned so far.
    void Renew() { RenewId(); }
};
