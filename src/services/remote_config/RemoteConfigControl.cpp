/*
 * Holds the table of remote variables and brings it up to date from the service. OnCreate loads
 * the stored values, so readings work before any network answer; Firebase's signal then runs Init,
 * which sets the defaults and fetches. A good fetch is activated, copied into the table and saved,
 * and OnFetchDone follows. The Remote functions read the table through the singleton, so it must
 * exist before they are called.
 */
#include "services/remote_config/RemoteConfigControl.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "platform/Platform.h"
#include "services/remote_config/FirebaseManager.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace {

constexpr float kShortestRefresh = 1;

std::string Describe(Time::Date date) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count();
    return fmt::format("{:%F %T} UTC", fmt::gmtime(seconds));
}

std::string_view Describe(RemoteValues::TaskOutcome outcome) {
    switch (outcome) {
    case RemoteValues::TaskOutcome::Canceled: return "Fetch canceled.";
    case RemoteValues::TaskOutcome::Faulted: return "Fetch encountered an error.";
    case RemoteValues::TaskOutcome::Completed: break;
    }
    return "Fetch completed successfully!";
}

template <class T>
T Read(EnumRemoteVarible variable) {
    // std::get throws std::bad_variant_access when T is not the kind held: Long on
    // rating_filter_on_off, a boolean, would throw.
    return std::get<T>(RemoteConfigControl::Instance->GetValue(variable));
}

}

RemoteConfigControl::RemoteConfigControl(RemoteVariableInfoSO remoteVariableInfoSO)
    : _remoteVariableInfoSO(std::move(remoteVariableInfoSO)) {}

const RemoteValue& RemoteConfigControl::GetValue(EnumRemoteVarible variable) const {
    const auto found = _remoteVariables.find(variable);
    if (found == _remoteVariables.end()) {
        // Reached by a reserved variable that the table leaves out; those with a kind are checked
        // when the table is built.
        throw std::out_of_range(fmt::format("The remote variable {} has no entry", ToString(variable)));
    }
    return found->second->GetValue();
}

void RemoteConfigControl::OnCreate() {
    Singleton::OnCreate();
    for (RemoteVariableInfo& info : _remoteVariableInfoSO.RemoteVariableInfos()) {
        info.LoadData();
        // The map points into the table's own entries, so the table must not gain, lose or move
        // entries after this.
        _remoteVariables[info.Type()] = &info;
    }
}

void RemoteConfigControl::OnEnable() {
    Listen(FirebaseManager::OnInitDone, &RemoteConfigControl::Init);
}

// Runs again for each OnInitDone, so it must bear repeating: it builds the defaults afresh and
// starts another fetch.
void RemoteConfigControl::Init() {
    std::map<std::string, RemoteValue> defaults;
    for (const RemoteVariableInfo& info : _remoteVariableInfoSO.RemoteVariableInfos()) {
        defaults[info.Name()] = info.DefaultValue();
    }
    Log::Info("RemoteConfig configured and ready!");
    Platform::Get<RemoteValues>().SetDefaults(std::move(defaults));
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    Log::Info("Fetching data...");
    Platform::Get<RemoteValues>().Fetch(0, {this, &RemoteConfigControl::FetchComplete});
}

// The outcome is only logged; the branch taken depends on the status that the service reports.
void RemoteConfigControl::FetchComplete(RemoteValues::TaskOutcome outcome) {
    using FetchInfo = RemoteValues::FetchInfo;
    Log::Info("{}", Describe(outcome));

    auto& remote = Platform::Get<RemoteValues>();
    const FetchInfo info = remote.Info();
    if (info.status == FetchInfo::Status::Success) {
        // Until the activation has ended the service still answers with the old values.
        remote.Activate({this, [this, info] {
                             Log::Info("Remote data loaded and ready (last fetch time {}).", Describe(info.fetchTime));
                             // Values first, signal second: a listener that reads a variable in
                             // OnFetchDone gets the fetched one.
                             RefrectProperties();
                             OnFetchDone();
                         }});
        // The callback above raises OnFetchDone on this path; falling through would raise it a
        // second time, and before the new values are in.
        return;
    }

    if (info.status == FetchInfo::Status::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.failureReason == FetchInfo::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", Describe(info.throttledUntil));
    } else {
        Log::Info("Fetch failed for unknown reason");
    }
    // Without a good fetch the table stays as it was, but the signal is still raised so that
    // whoever waits for it can go on.
    OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
    // The values of one fetch, not of two.
    const SaveStore::Batch fetched;
    for (RemoteVariableInfo& info : _remoteVariableInfoSO.RemoteVariableInfos()) {
        info.SetValue(Platform::Get<RemoteValues>());
        // Saved even when SetValue refused the served value; then the kept value is simply written
        // again.
        info.SaveData();
    }
}

namespace Remote {

bool IsOn(EnumRemoteVarible variable) {
    return Read<bool>(variable);
}

double Double(EnumRemoteVarible variable) {
    return Read<double>(variable);
}

std::int64_t Long(EnumRemoteVarible variable) {
    return Read<std::int64_t>(variable);
}

std::string Text(EnumRemoteVarible variable) {
    return Read<std::string>(variable);
}

float Seconds(EnumRemoteVarible variable) {
    return static_cast<float>(Long(variable));
}

float RefreshSeconds(EnumRemoteVarible variable) {
    // A value of 0 or -5 becomes 1, while 30 stays 30.
    return std::max(Seconds(variable), kShortestRefresh);
}

}
