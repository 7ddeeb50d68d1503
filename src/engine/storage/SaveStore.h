#pragma once

#include "engine/core/Json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

class SaveFile;

/// What the player owns and has set, by key, each value as JSON. Reads come from memory; a write is in the file when
/// it returns, or inside a `Batch` when the batch ends. Nothing here throws over the file: see `SaveFile` for what
/// happens when it cannot be used.
namespace SaveStore {

/// Held by a step that changes more than one stored value, `Preferences` included, so that the file keeps all of them
/// or none: the writes made while it lives reach the file together when it ends, or when the outermost of those that
/// nest ends. Reads see each write at once. A step that throws part-way keeps what it wrote, as memory does.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    SaveFile& _file;
};

bool Has(std::string_view key);

/// Nothing when the key is absent or its text is not JSON. Readers' errors name the key.
std::optional<Json> Find(std::string_view key);
/// Takes a bool, a number, a text or a record made with `Json::Object`.
void Set(std::string_view key, const Json& value);

/// Any value of its type can be true.
struct AnyValue {
    template <class T>
    constexpr bool operator()(const T&) const {
        return true;
    }
};

/// For `Get`: a count is 0 or more.
inline constexpr auto IsCount = [](int value) { return value >= 0; };

/// `count` + `change` held within 0 and the largest int, so that a count stops at its limits rather than wrap.
constexpr int AddToCount(int count, int change) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, std::numeric_limits<int>::max()));
}

/// Refuses a stored value that cannot be true: logs one line that names the key, keeps its text aside (`KeepAside`)
/// and stores `fallback` in its place.
void Refuse(std::string_view key, std::string_view problem, const Json& fallback);

/// `fallback` when the key is absent. A stored value that cannot be true, because it is not a `T` or `possible`
/// refuses it, is refused (`Refuse`) and reads as `fallback`. `T` is any type that `Json` reads.
template <class T, class Possible = AnyValue>
T Get(std::string_view key, T fallback, Possible possible = {}) {
    if (!Has(key)) {
        return fallback;
    }
    const std::optional<Json> stored = Find(key);
    const std::optional<T> value = stored ? stored->TryAs<T>() : std::nullopt;
    if (value && possible(*value)) {
        return *value;
    }
    Refuse(key, !stored ? "it is not JSON" : !value ? "it is of another type" : "it is out of range", Json(fallback));
    return fallback;
}

/// The stored text as it is, readable or not.
std::optional<std::string> GetRaw(std::string_view key);
void SetRaw(std::string_view key, std::string text);
/// Copies the stored text of `key`, if any, to a key of its own: `key` + "_backup", or "_backup2" and so on when that
/// is taken. Answers the key it went to, or nothing when `key` is absent.
std::optional<std::string> KeepAside(std::string_view key);

}
