/*
 * Keeps the defaults, the fetched values and the active ones apart, so that a fetch changes
 * nothing that is served before Activate.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/core/System.h"
#include "platform/RemoteValues.h"

/// Serves remote_config.json, read anew at every fetch.
class DesktopRemoteValues final : public System, public RemoteValues {
public:
    void SetDefaults(std::map<std::string, RemoteValue> defaults) override;
    void Fetch(double cacheSeconds, Callback<void(TaskOutcome)> done) override;
    FetchInfo Info() const override { return _info; }
    void Activate(Action done) override;

    std::optional<bool> GetBoolean(const std::string& name) const override;
    std::optional<double> GetDouble(const std::string& name) const override;
    std::optional<std::int64_t> GetLong(const std::string& name) const override;
    std::optional<std::string> GetString(const std::string& name) const override;

private:
    // False when offline, when fetches are set to fail or when the file is bad; `_fetched` is then
    // left as it was.
    bool Download();
    /// The active value, else the default; null when there is neither.
    const Json* Served(const std::string& name) const;
    // Defined in the source file, so only code there can instantiate it, as the three typed
    // getters do.
    template <class T>
    std::optional<T> Read(const std::string& name) const;

    Json _defaults = Json::Object(), _fetched = Json::Object(), _active = Json::Object();
    FetchInfo _info;
};
