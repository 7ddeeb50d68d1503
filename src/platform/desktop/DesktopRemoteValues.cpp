/*
 * Passes remote values through two steps. Fetch reads the data file into `_fetched`, and Activate
 * copies that to `_active`; until then the getters go on serving the old values. A getter looks in
 * the active values first and in the defaults after that.
 */
#include "platform/desktop/DesktopRemoteValues.h"

#include "engine/core/Log.h"
#include "platform/desktop/Host.h"

using namespace Desktop;

void DesktopRemoteValues::SetDefaults(std::map<std::string, RemoteValue> defaults) {
    // Starts from nothing, so defaults from an earlier call do not linger.
    _defaults = Json::Object();
    for (const auto& [name, value] : defaults) {
        _defaults.Set(name, std::visit([](const auto& held) { return Json(held); }, value));
    }
}

void DesktopRemoteValues::Fetch(double /*cacheSeconds*/, Callback<void(TaskOutcome)> done) {
    AnswerLater(*this, [this, done] {
        const bool succeeded = Download();
        _info.status = succeeded ? FetchInfo::Status::Success : FetchInfo::Status::Failure;
        // A failed fetch keeps the time of the last one that succeeded.
        _info.fetchTime = succeeded ? Time::Now() : _info.fetchTime;
        done(succeeded ? TaskOutcome::Completed : TaskOutcome::Faulted);
    });
}

bool DesktopRemoteValues::Download() {
    if (!Host::Get().IsOnline() || Host::Get().GetSettings().fetchFails) {
        return false;
    }
    try {
        // Assigned only once the file has been read and parsed, so a failure leaves the earlier
        // values to be activated. A missing file reads as an empty object and counts as success.
        _fetched = ReadDataFile("remote_config.json");
        return true;
    } catch (const JsonError& error) {
        Log::Warning("{}; the fetch fails", error.what());
        return false;
    }
}

void DesktopRemoteValues::Activate(Action done) {
    AnswerLater(*this, [this, done] {
        _active = _fetched;
        done();
    });
}

const Json* DesktopRemoteValues::Served(const std::string& name) const {
    const Json* value = _active.Find(name);
    // An active value hides the default even if it turns out to have the wrong type for the
    // getter.
    return value ? value : _defaults.Find(name);
}

std::optional<std::string> DesktopRemoteValues::GetString(const std::string& name) const {
    const Json* value = Served(name);
    return value ? value->TryAs<std::string>() : std::nullopt;
}

template <class T>
std::optional<T> DesktopRemoteValues::Read(const std::string& name) const {
    const Json* value = Served(name);
    if (!value) {
        return std::nullopt;
    }
    // A value held as text is parsed as JSON first, so the string "0.5" can be read as the number
    // 0.5 and "true" as a boolean. Text that does not parse, such as "abc", gives nothing.
    if (const std::optional<std::string> text = value->TryAs<std::string>()) {
        try {
            return Json::Parse(*text).TryAs<T>();
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
    return value->TryAs<T>();
}

std::optional<bool> DesktopRemoteValues::GetBoolean(const std::string& name) const {
    return Read<bool>(name);
}

std::optional<double> DesktopRemoteValues::GetDouble(const std::string& name) const {
    return Read<double>(name);
}

std::optional<std::int64_t> DesktopRemoteValues::GetLong(const std::string& name) const {
    return Read<std::int64_t>(name);
}
