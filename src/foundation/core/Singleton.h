#pragma once

#include "engine/scene/Entity.h"

/// Whether a service ends with its scene, or survives scene switches and refuses later copies.
enum class ServiceScope { Scene, Kept };

/// The base of a service `T` that is reached as `T::Instance`. A service with a creation step of its own calls
/// `Singleton::OnCreate()` first.
template <class T>
class Singleton : public Component {
    static inline Ref<T> _instance;

public:
    /// The registered service: empty before its creation step and once it is destroyed.
    static constexpr const Ref<T>& Instance = _instance;

protected:
    explicit Singleton(ServiceScope scope = ServiceScope::Scene) : _dontDestroyOnload(scope == ServiceScope::Kept) {}

    void OnCreate() override {
        if (_dontDestroyOnload) {
            if (_instance) {
                GetEntity().Destroy();
                return;
            }
            GetEntity().KeepAcrossScenes();
        }
        _instance = static_cast<T*>(this);
        OnAwake();
    }

    /// Ends the creation step of the registered service, which may already read its own `Instance`.
    virtual void OnAwake() {}

private:
    bool _dontDestroyOnload;
};
