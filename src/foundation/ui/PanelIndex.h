#pragma once

#include "foundation/ui/UIPanelBase.h"

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

/// The panels under an entity by full type name: the half of `PanelRegistry` that needs no template.
class PanelIndex {
public:
    PanelIndex() = default;
    /// The first panel of a type wins; each later one is warned of.
    explicit PanelIndex(Entity& root);

    const std::vector<Ref<UIPanelBase>>& Panels() const { return _panels; }
    UIPanelBase& Get(const std::type_info& type) const;
    void Show(const std::type_info& type, Action callBack) const;
    void Hide(const std::type_info& type, Action callBack) const;

private:
    Ref<UIPanelBase> Find(const std::type_info& type) const;

    std::vector<Ref<UIPanelBase>> _panels;
    std::map<std::string, Ref<UIPanelBase>> _mapper;
};
