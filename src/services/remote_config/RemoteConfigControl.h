#pragma once

#include "foundation/core/Singleton.h"
#include "services/remote_config/RemoteVariableInfoSO.h"

#include <map>

/// Serves the remote variables: the values stored by the last launch, or the defaults, until this launch's fetch lands.
/// Ask at the moment a value is needed, and keep none.
class RemoteConfigControl final : public Singleton<RemoteConfigControl> {
public:
    /// Raised at the end of every fetch, whatever its outcome; after a good one the new values are in place.
    static inline Signal<> OnFetchDone;

    explicit RemoteConfigControl(RemoteVariableInfoSO remoteVariableInfoSO);

    /// Throws for a variable that has no entry in the table.
    const RemoteValue& GetValue(EnumRemoteVarible variable) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Init();
    void FetchDataAsync();
    void FetchComplete(RemoteValues::TaskOutcome outcome);
    void RefrectProperties();

    RemoteVariableInfoSO _remoteVariableInfoSO;
    std::map<EnumRemoteVarible, const RemoteVariableInfo*> _remoteVariables;
};

/// Typed readings of the current values. Each throws for a variable of another kind.
namespace Remote {

bool IsOn(EnumRemoteVarible variable);
double Double(EnumRemoteVarible variable);
std::int64_t Long(EnumRemoteVarible variable);
std::string Text(EnumRemoteVarible variable);
float Seconds(EnumRemoteVarible variable);
/// For the wait of a loop: at least a second, so that a bad value cannot have an ad reloaded every frame.
float RefreshSeconds(EnumRemoteVarible variable);

}
