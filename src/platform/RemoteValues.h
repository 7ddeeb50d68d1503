#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

using RemoteValue = std::variant<bool, double, std::int64_t, std::string>;

/// Firebase Remote Config. A fetch brings the server's values; they are read only once they have been activated.
class RemoteValues {
public:
    enum class TaskOutcome { Completed, Canceled, Faulted };

    struct FetchInfo {
        enum class Status { Success, Failure, Pending };
        enum class FailureReason { Error, Throttled };

        Status status = Status::Pending;
        FailureReason failureReason = FailureReason::Error;
        Time::Date fetchTime{};
        Time::Date throttledUntil{};
    };

    virtual ~RemoteValues() = default;

    /// What is read for a name that the server does not serve.
    virtual void SetDefaults(std::map<std::string, RemoteValue> defaults) = 0;
    /// A copy younger than `cacheSeconds` may be used in place of the server. `Info` is up to date when `done` runs.
    virtual void Fetch(double cacheSeconds, Callback<void(TaskOutcome)> done) = 0;
    virtual FetchInfo Info() const = 0;
    /// The readers answer the old values until `done` runs.
    virtual void Activate(Action done) = 0;

    /// Nothing when the value is not of the kind asked for, or does not fit it. A switch or a number may be served as
    /// text; a text must be served as one.
    virtual std::optional<bool> GetBoolean(const std::string& name) const = 0;
    virtual std::optional<double> GetDouble(const std::string& name) const = 0;
    virtual std::optional<std::int64_t> GetLong(const std::string& name) const = 0;
    virtual std::optional<std::string> GetString(const std::string& name) const = 0;
};
