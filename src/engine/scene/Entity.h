#pragma once

#include "engine/core/Cast.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

/// A named place in a scene. It owns its components and its children, and is owned by its parent.
/// References (`Entity&`, `T&`) are good until the end of the frame; anything kept longer is a `Ref`.
class Entity final : public Object, public Transform {
public:
    ~Entity() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    /// The one layer that it is on. Children do not inherit it.
    LayerMask Layer() const { return _layer; }
    void SetLayer(std::string_view name) { _layer = {name}; }

    bool IsActive() const { return _active; }
    /// Active with all its ancestors, and not part of a template that is still being built.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// The creation, enable or disable steps run inside this call, parents first.
    void SetActive(bool active);

    /// Destroys it, with all under it, at the end of the frame.
    void Destroy();
    /// Moves it out of its scene, so that it survives scene switches.
    void KeepAcrossScenes();
    /// Lets it, and all under it, go on while the app is paused. For what stands in for the operating system.
    void SetRunsWhilePaused(bool runs) { _runsWhilePaused = runs; }
    bool RunsWhilePaused() const override;

    /// Null only for the root of everything.
    Entity* Parent() const { return _parent; }
    /// Adding, moving or reordering a child makes the span stale.
    std::span<const std::unique_ptr<Entity>> Children() const { return _children; }
    Entity& Child(std::size_t index) const { return *_children.at(index); }
    Entity& AddChild(std::string name, const Pose& pose = {});
    /// Becomes the last child of `parent`, staying where it is in the world unless told otherwise.
    void SetParent(Entity& parent, bool keepWorldPlace = true);
    /// An index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    bool IsUnder(const Entity& ancestor) const;
    /// The first entity of that name under this one, depth first, active or not.
    Ref<Entity> FindChild(std::string_view name) const;

    /// On an active entity the component's creation and enable steps run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& Add(typename T::Setup&& setup) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::move(setup))));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T` (which may be an interface), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = CastTo<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }
    /// On this entity, else on its nearest ancestor.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }
    /// On this entity or under it, depth first, active or not.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            found = _children[i]->FindInChildren<T>();
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() {
        std::vector<Ref<T>> all;
        for (const Entity* entity : Subtree()) {
            for (const auto& component : entity->_components) {
                if (auto* found = CastTo<T>(component.get())) {
                    all.emplace_back(found);
                }
            }
        }
        return all;
    }
    /// This entity and all under it, parents first.
    std::vector<Entity*> Subtree();

private:
    friend class World;
    friend class Assembly;

    explicit Entity(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<Entity> Detach();
    void CollectSubtree(std::vector<Entity*>& entities);
    /// Brings `_activeInHierarchy` up to date from here down, then runs the steps that this makes due.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag = "Untagged";
    LayerMask _layer{LayerMask::kDefaultLayer};
    Entity* _parent = nullptr;
    std::vector<std::unique_ptr<Entity>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _held = false; ///< kept inactive while it is being built or destroyed
    bool _runsWhilePaused = false;
};
