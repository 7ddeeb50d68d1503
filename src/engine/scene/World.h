#pragma once

#include "engine/core/RefList.h"
#include "engine/core/System.h"
#include "engine/scene/Entity.h"

/// Owns every entity and runs the components' steps for the `App`.
class World final : public System {
public:
    World();

    /// The parent of the scenes' roots and of the entities kept across scenes.
    Entity& Root() const { return *_root; }
    std::size_t EntityCount() const;

    void QueueStart(Component& component);
    void Doom(Entity& entity);

    /// Holds back while anything awaits destruction, so that what is replaced is gone before its successor starts.
    void RunStartSteps();
    void RunFrameSteps();
    void RunLateFrameSteps();
    void RunPhysicsSteps();
    void AnnouncePause(bool paused);
    void DestroyDoomed();
    /// Frees every entity without running any step.
    void Abandon();

private:
    static void RunSteps(RefList<Component>& components, bool Component::*hasStep, void (Component::*step)());
    static void Destroy(Entity& entity);

    std::unique_ptr<Entity> _root;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Entity>> _doomed;
    RefList<Component> _frameSteps, _lateFrameSteps, _physicsSteps;
};
