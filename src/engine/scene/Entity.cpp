/*
 * Keeps the tree of entities, in which a list entry is the sole owner of the child or component it
 * holds, together with the activity flags derived from it. A move takes the owner out of the old
 * parent's list through Detach and puts it into the new one's. Switching and moving end in
 * RefreshActivity, which settles the flags of the whole subtree before it runs the first component
 * step.
 */
#include "engine/scene/Entity.h"

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

Entity::Entity(std::string name) : _name(std::move(name)) {}

Entity::~Entity() {
    // Last made, first gone; each leaves its list before its destructor runs, which may look at the list.
    while (!_children.empty()) {
        // The discarded result is the child's only owner, so the child is destroyed here.
        _children.back()->Detach();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

void Entity::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void Entity::Destroy() {
    System::Get<World>().Doom(*this);
}

void Entity::KeepAcrossScenes() {
    if (Entity& root = System::Get<World>().Root(); _parent != &root) {
        SetParent(root);
    }
}

bool Entity::RunsWhilePaused() const {
    return _runsWhilePaused || (_parent && _parent->RunsWhilePaused());
}

Entity& Entity::AddChild(std::string name, const Pose& pose) {
    Entity& child = *_children.emplace_back(new Entity(std::move(name)));
    child._parent = this;
    // A new child has no components, so copying the flag is enough and no step is due.
    child._activeInHierarchy = _activeInHierarchy;
    child.SetParentTransform(this);
    child.SetLocalPose(pose);
    return child;
}

void Entity::SetParent(Entity& parent, bool keepWorldPlace) {
    if (&parent == this || parent.IsUnder(*this)) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be its own ancestor", _name));
    }
    // Read before Detach, which cuts the link to the old parent and so changes what the local
    // values mean.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 oldParentScale = _parent->Scale();

    std::unique_ptr<Entity> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    SetParentTransform(&parent);
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        // Local scale 2 under a parent of 3 is 6 in the world, so under a parent of 2 it becomes
        // 3. The lower bound avoids dividing by zero.
        SetLocalScale(LocalScale() * oldParentScale / glm::max(parent.Scale(), Vec3{1e-9f}));
    }
    // Detach leaves the flags alone, so a move between two active parents runs no step.
    RefreshActivity();
}

void Entity::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent->_children;
    const auto at = std::ranges::find(siblings, this, &std::unique_ptr<Entity>::get);
    std::unique_ptr<Entity> self = std::move(*at);
    siblings.erase(at);
    // The index counts the list without this entity: A in [A, B, C] put at 1 gives [B, A, C].
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool Entity::IsUnder(const Entity& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

Ref<Entity> Entity::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return *child;
        }
        if (const Ref<Entity> found = child->FindChild(name)) {
            return found;
        }
    }
    return {};
}

std::vector<Entity*> Entity::Subtree() {
    std::vector<Entity*> entities;
    CollectSubtree(entities);
    return entities;
}

void Entity::CollectSubtree(std::vector<Entity*>& entities) {
    entities.push_back(this);
    for (const auto& child : _children) {
        child->CollectSubtree(entities);
    }
}

Component& Entity::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before OnAttach, so that the component can already reach its entity there.
    added._entity = this;
    added.OnAttach();
    added.RunDueSteps();
    return added;
}

void Entity::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", _name, TypeName(type)));
}

std::unique_ptr<Entity> Entity::Detach() {
    auto& siblings = _parent->_children;
    const auto at = std::ranges::find(siblings, this, &std::unique_ptr<Entity>::get);
    // The owner must leave its slot first, or erasing the slot would destroy this entity.
    std::unique_ptr<Entity> self = std::move(*at);
    siblings.erase(at);
    _parent = nullptr;
    SetParentTransform(nullptr);
    return self;
}

void Entity::RefreshActivity() {
    // Steps may switch other entities, so the list is used as a stack, with this call's share on top.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    // The end is fixed up front. With 3 components here, a step that switches an entity with 2
    // uses places 3 and 4 and cuts the list back to 3. Indexing survives the reallocation that
    // this may cause.
    for (std::size_t i = first, end = affected.size(); i < end; ++i) {
        affected[i]->RunDueSteps();
    }
    affected.resize(first);
}

void Entity::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_held && (!_parent || _parent->_activeInHierarchy);
    // What is below depends on this flag and its own switches, so an unchanged flag ends the walk.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        if (!active) {
            component->StopRoutines();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}
