/*
 * Owns the root of the entity tree and drives the components through their life. Components wait
 * in a queue for their start step, which enters them into the lists for the repeated steps. Doomed
 * entities wait in a list of their own until DestroyDoomed takes them down, and until then
 * RunStartSteps holds back.
 */
#include "engine/scene/World.h"

#include "engine/App.h"
#include "engine/core/Log.h"

World::World() : _root(new Entity("World")) {}

std::size_t World::EntityCount() const {
    // The root itself is not counted.
    return _root->Subtree().size() - 1;
}

void World::QueueStart(Component& component) {
    _unstarted.emplace_back(component);
}

void World::Doom(Entity& entity) {
    _doomed.emplace_back(entity);
}

void World::RunStartSteps() {
    // By index: a start step may queue more. Once one has doomed something, the newcomers wait for the next frame.
    const std::size_t queued = _doomed.empty() ? _unstarted.size() : 0;
    for (std::size_t i = 0; i < _unstarted.size() && (i < queued || _doomed.empty()); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component || component->_started || !component->_running || App::Suspends(*component)) {
            continue;
        }
        // Set before the step runs, so that a component queued twice starts once.
        component->_started = true;
        _frameSteps.Add(*component);
        _lateFrameSteps.Add(*component);
        _physicsSteps.Add(*component);
        Guarded([component] { component->OnStart(); });
    }
    // Suspended components stay queued, since they are running but not started. One that is not
    // running drops out.
    std::erase_if(_unstarted, [](const Ref<Component>& one) { return !one || one->_started || !one->_running; });
}

void World::RunFrameSteps() {
    RunSteps(_frameSteps, &Component::_hasFrameStep, &Component::OnFrame);
}

void World::RunLateFrameSteps() {
    RunSteps(_lateFrameSteps, &Component::_hasLateFrameStep, &Component::OnLateFrame);
}

void World::RunPhysicsSteps() {
    RunSteps(_physicsSteps, &Component::_hasPhysicsStep, &Component::OnPhysicsStep);
}

void World::RunSteps(RefList<Component>& components, bool Component::*hasStep, void (Component::*step)()) {
    components.ForEach([&](Component& component) {
        if (component._running && !App::Suspends(component)) {
            Guarded([&] { (component.*step)(); });
        }
    });
    // Read after the calls, so a component whose step clears the flag leaves the list in the same
    // pass.
    components.RemoveIf([&](const Component& component) { return !(component.*hasStep); });
}

void World::AnnouncePause(bool paused) {
    for (const Ref<Component>& component : _root->FindAllInChildren<Component>()) {
        if (component->_running) {
            Guarded([&] { component->OnAppPause(paused); });
        }
    }
}

void World::DestroyDoomed() {
    // By index: a destruction step may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // An entity doomed twice, or gone with its ancestor, is passed over.
        if (Entity* entity = _doomed[i].Get()) {
            Destroy(*entity);
        }
    }
    _doomed.clear();
}

void World::Destroy(Entity& entity) {
    // `_held` outweighs `_active`, so a step that calls SetActive(true) cannot wake the entity
    // again. The disable steps run while the whole subtree still exists.
    entity._held = true;
    entity.RefreshActivity();
    for (const Ref<Component>& component : entity.FindAllInChildren<Component>()) {
        if (component->_created) {
            Guarded([&] { component->OnDestroy(); });
        }
    }
    // Dropping the returned owner frees the entity and all under it.
    entity.Detach();
}

void World::Abandon() {
    while (!_root->_children.empty()) {
        _root->_children.back()->Detach();
    }
}
