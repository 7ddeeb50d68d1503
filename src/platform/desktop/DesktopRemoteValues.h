#pragma once

#include "engine/core/Json.h"
#include "engine/core/System.h"
#include "platform/RemoteValues.h"

/// Serves remote_config.json, read anew at every fetch. A number or switch may be written there as text.
class DesktopRemoteValues final : public System, public RemoteValues {
public:
    void SetDefaults(std::map<std::string, RemoteValue> defaults) override;
    void Fetch(double cacheSeconds, Callback<void(TaskOutcome)> done) override;
    FetchInfo Info() const override { return _info; }
    void Activate(Action done) override;

    bool GetBoolean(const std::string& name) const override;
    double GetDouble(const std::string& name) const override;
    std::int64_t GetLong(const std::string& name) const override;
    std::string GetString(const std::string& name) const override;

private:
    bool Download();
    template <class T>
    T Read(const std::string& name) const;

    Json _defaults = Json::Object(), _fetched = Json::Object(), _active = Json::Object();
    FetchInfo _info;
};
