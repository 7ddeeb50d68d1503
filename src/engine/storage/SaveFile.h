#pragma once

#include "engine/core/System.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class Database;

/// save.db in the app's data directory, and its copy in memory.
///
/// A damaged file is moved aside and a fresh one begun. When the location is locked, full or unwritable, the game
/// goes on from memory and the file is left alone for the rest of the launch, so that it never holds a later write
/// without an earlier one. Each case logs one warning.
class SaveFile final : public System {
public:
    enum class Table { Save, Preferences };

    SaveFile();
    ~SaveFile() override;

    /// Null when absent; good until the key is next written.
    const std::string* Find(Table table, std::string_view key) const;
    void Write(Table table, std::string_view key, std::string text);

private:
    using Rows = std::map<std::string, std::string, std::less<>>;

    void Open();
    void ReadAll(Database& database);
    void ReadWithoutWriting();
    void MoveAside(std::string_view damage);
    void GoOnFromMemory(std::string_view reason);

    std::filesystem::path _path;
    std::unique_ptr<Database> _database; ///< null when playing from memory
    std::array<Rows, 2> _tables;
};
