#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/ui/PanelIndex.h"

/// The base of a service that finds the panels under its entity, active or not, by their exact type.
template <class Service>
class PanelRegistry : public Singleton<Service> {
public:
    /// In hierarchy order.
    const std::vector<Ref<UIPanelBase>>& Panels() const { return _index.Panels(); }

    /// Throws `std::out_of_range` when there is no such panel.
    template <std::derived_from<UIPanelBase> T>
    T& Get() const {
        return static_cast<T&>(_index.Get(typeid(T)));
    }

    /// When there is no such panel these two warn, and `callBack` is not called.
    template <std::derived_from<UIPanelBase> T>
    void Show(Action callBack = {}) const {
        _index.Show(typeid(T), std::move(callBack));
    }
    template <std::derived_from<UIPanelBase> T>
    void Hide(Action callBack = {}) const {
        _index.Hide(typeid(T), std::move(callBack));
    }

protected:
    void OnCreate() override {
        Singleton<Service>::OnCreate();
        _index = PanelIndex(this->GetEntity());
    }

private:
    PanelIndex _index;
};
