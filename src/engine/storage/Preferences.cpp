/*
 * Keeps integers as decimal text in the preferences table of the `SaveFile` and reads them back
 * from its copy in memory.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/SaveFile.h"

#include <charconv>

namespace Preferences {

int GetInt(std::string_view key, int fallback) {
    SaveFile& file = System::Get<SaveFile>();
    const std::string* text = file.Find(SaveFile::Table::Preferences, key);
    if (!text) {
        return fallback;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The number must use up the whole text: "12a" stops early and "3000000000" overflows, so both
    // are refused.
    if (error == std::errc() && stop == end) {
        return value;
    }
    file.Refuse(SaveFile::Table::Preferences, key, "it is not a whole number", std::to_string(fallback));
    return fallback;
}

void SetInt(std::string_view key, int value) {
    System::Get<SaveFile>().Write(SaveFile::Table::Preferences, key, std::to_string(value));
}

}
