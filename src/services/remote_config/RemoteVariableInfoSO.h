#pragma once

#include "services/remote_config/RemoteVariableInfo.h"

#include <span>
#include <vector>

class Json;

/// The table of remote variables with their defaults. Its entries also hold the current values.
class RemoteVariableInfoSO {
public:
    /// Reads config/remote_variables.json.
    static RemoteVariableInfoSO Load();
    /// Throws `JsonError` unless every variable that the game reads has exactly one entry, of the right kind.
    explicit RemoteVariableInfoSO(const Json& table);

    std::span<RemoteVariableInfo> RemoteVariableInfos() { return _remoteVariableInfos; }

private:
    std::vector<RemoteVariableInfo> _remoteVariableInfos;
};
