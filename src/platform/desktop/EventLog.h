#pragma once

#include "engine/core/Json.h"
#include "engine/core/System.h"

#include <cstdint>

namespace Desktop {

/// events.jsonl in the data directory: what the stand-ins were told, a line each. When the file cannot be written
/// that is logged once, and the events are dropped.
class EventLog final : public System {
public:
    /// A file that has reached this size becomes events.old.jsonl, in place of the last one.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    static void Record(std::string_view service, std::string_view name, Json::Members params = {});

private:
    bool _hasWarned = false;
};

}
