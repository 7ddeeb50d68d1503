#pragma once

#include "engine/core/Json.h"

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

/// `fallback` when the key is absent or holds another type. `T` is any type that `Json` reads.
template <class T>
T Get(std::string_view key, T fallback) {
    const std::optional<Json> value = Find(key);
    return value ? value->TryAs<T>().value_or(fallback) : fallback;
}

/// The stored text as it is, readable or not.
std::optional<std::string> GetRaw(std::string_view key);
void SetRaw(std::string_view key, std::string text);

}
