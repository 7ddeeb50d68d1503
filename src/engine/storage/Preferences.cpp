#include "engine/storage/Preferences.h"

#include "engine/storage/SaveFile.h"

#include <charconv>

namespace Preferences {

int GetInt(std::string_view key, int fallback) {
    const std::string* text = System::Get<SaveFile>().Find(SaveFile::Table::Preferences, key);
    if (!text) {
        return fallback;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    return error == std::errc() && stop == end ? value : fallback;
}

void SetInt(std::string_view key, int value) {
    System::Get<SaveFile>().Write(SaveFile::Table::Preferences, key, std::to_string(value));
}

}
