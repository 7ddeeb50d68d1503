/*
 * Collects the panels under an entity once, at construction, and finds them by the name of their
 * type. Panels added later are not seen. A missing panel makes `Get` throw, while `Show` and
 * `Hide` only log a warning.
 */
#include "foundation/ui/PanelIndex.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

PanelIndex::PanelIndex(Entity& root) : _panels(root.FindAllInChildren<UIPanelBase>()) {
    for (const Ref<UIPanelBase>& entry : _panels) {
        // `typeid` on a reference to a polymorphic object gives its dynamic type, so the key is
        // the concrete panel class and not `UIPanelBase`.
        const UIPanelBase& panel = *entry;
        const std::string name = TypeName(typeid(panel));
        // `emplace` leaves an existing entry alone. The later panel stays in `_panels` but cannot
        // be looked up by type.
        if (!_mapper.emplace(name, entry).second) {
            Log::Warning("{}has been register !", name);
        }
    }
}

UIPanelBase& PanelIndex::Get(const std::type_info& type) const {
    const Ref<UIPanelBase> panel = Find(type);
    if (!panel) {
        throw std::out_of_range(fmt::format("There is no panel {}", TypeName(type)));
    }
    return *panel;
}

void PanelIndex::Show(const std::type_info& type, Action callBack) const {
    if (const Ref<UIPanelBase> panel = Find(type)) {
        panel->Show(std::move(callBack));
    } else {
        Log::Warning("{} not register", TypeName(type));
    }
}

void PanelIndex::Hide(const std::type_info& type, Action callBack) const {
    if (const Ref<UIPanelBase> panel = Find(type)) {
        panel->Hide(std::move(callBack));
    } else {
        Log::Warning("{}not register", TypeName(type));
    }
}

Ref<UIPanelBase> PanelIndex::Find(const std::type_info& type) const {
    const auto found = _mapper.find(TypeName(type));
    return found != _mapper.end() ? found->second : nullptr;
}
