#include "engine/storage/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

namespace SaveStore {
namespace {

/// Enough of a stored text to recognise it in a log line.
constexpr std::size_t kShownLetters = 40;

const std::string* Stored(std::string_view key) {
    return System::Get<SaveFile>().Find(SaveFile::Table::Save, key);
}

std::string Shown(std::string_view text) {
    return text.size() <= kShownLetters ? std::string(text) : fmt::format("{}...", text.substr(0, kShownLetters));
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
        return std::nullopt;
    }
}

void Set(std::string_view key, const Json& value) {
    SetRaw(key, value.Dump());
}

void Refuse(std::string_view key, std::string_view problem, const Json& fallback) {
    const std::string text = Shown(GetRaw(key).value_or(""));
    const Batch replacement;
    const std::string aside = KeepAside(key).value_or("nowhere");
    Set(key, fallback);
    Log::Warning("The saved {} cannot be true ({}: {}): it was kept as {}, and {} takes its place", key, problem, text,
                 aside, fallback.Dump());
}

std::optional<std::string> GetRaw(std::string_view key) {
    const std::string* text = Stored(key);
    return text ? std::optional(*text) : std::nullopt;
}

void SetRaw(std::string_view key, std::string text) {
    System::Get<SaveFile>().Write(SaveFile::Table::Save, key, std::move(text));
}

std::optional<std::string> KeepAside(std::string_view key) {
    std::optional<std::string> text = GetRaw(key);
    if (!text) {
        return std::nullopt;
    }
    std::string aside = fmt::format("{}_backup", key);
    for (int number = 2; Has(aside); ++number) {
        aside = fmt::format("{}_backup{}", key, number);
    }
    SetRaw(aside, *std::move(text));
    return aside;
}

}
