/*
 * Passes each call on to the `SaveFile` with its save table, turning values into JSON text and
 * back. A `Batch` holds a group open there, which delays writes to the file but not to memory.
 */
#include "engine/storage/SaveStore.h"

#include "engine/storage/SaveFile.h"

namespace SaveStore {
namespace {

const std::string* Stored(std::string_view key) {
    return System::Get<SaveFile>().Find(SaveFile::Table::Save, key);
}

}

Batch::Batch() : _file(System::Get<SaveFile>()) {
    _file.BeginGroup();
}

Batch::~Batch() {
    _file.EndGroup();
}

bool Has(std::string_view key) {
    return Stored(key) != nullptr;
}

std::optional<Json> Find(std::string_view key) {
    const std::string* text = Stored(key);
    if (!text) {
        return std::nullopt;
    }
    try {
        return Json::Parse(*text, std::string(key));
    } catch (const JsonError&) {
        // Looks the same as an absent key; `Get` calls `Has` first to tell them apart.
        return std::nullopt;
    }
}

void Set(std::string_view key, const Json& value) {
    SetRaw(key, value.Dump());
}

void Refuse(std::string_view key, std::string_view problem, const Json& fallback) {
    System::Get<SaveFile>().Refuse(SaveFile::Table::Save, key, problem, fallback.Dump());
}

std::optional<std::string> GetRaw(std::string_view key) {
    const std::string* text = Stored(key);
    // Copied, because the pointer is good only until the key is next written.
    return text ? std::optional(*text) : std::nullopt;
}

void SetRaw(std::string_view key, std::string text) {
    System::Get<SaveFile>().Write(SaveFile::Table::Save, key, std::move(text));
}

std::optional<std::string> KeepAside(std::string_view key) {
    return System::Get<SaveFile>().KeepAside(SaveFile::Table::Save, key);
}

}
