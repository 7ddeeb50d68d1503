#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <map>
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

    /// A value that does not read as the kind asked for gives false, 0 or empty text.
    virtual bool GetBoolean(const std::string& name) const = 0;
    virtual double GetDouble(const std::string& name) const = 0;
    virtual std::int64_t GetLong(const std::string& name) const = 0;
    virtual std::string GetString(const std::string& name) const = 0;
};
