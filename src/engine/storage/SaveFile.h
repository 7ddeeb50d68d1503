#pragma once

#include "engine/core/System.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class Database;

/// save.db in the app's data directory, and its copy in memory.
///
/// A damaged file, one whose tables have another shape or one far larger than any real one, is moved aside and a fresh
/// one begun. When the location is locked, full or unwritable, the game goes on from memory and the file is left alone
/// for the rest of the launch, so that it never holds a later write without an earlier one. Each case logs one warning.
///
/// Memory changes at each write. The file takes the writes made inside a group all together, as one transaction,
/// when the outermost group ends, and any other write at once: a crash leaves all of a group or none of it.
class SaveFile final : public System {
public:
    enum class Table { Save, Preferences };

    SaveFile();
    ~SaveFile() override;

    /// Null when absent; good until the key is next written.
    const std::string* Find(Table table, std::string_view key) const;
    void Write(Table table, std::string_view key, std::string text);

    /// Groups nest; each `BeginGroup` needs its `EndGroup`.
    void BeginGroup();
    void EndGroup();

    /// Copies the text under `key`, if any, to a key of its own: `key` + "_backup", or "_backup2" and so on when that
    /// is taken. Answers the key it went to, or nothing when `key` is absent.
    std::optional<std::string> KeepAside(Table table, std::string_view key);
    /// Refuses a stored text that cannot be true: logs one line that names the key and the `problem`, keeps the text
    /// aside and writes `fallback` in its place, all in one group.
    void Refuse(Table table, std::string_view key, std::string_view problem, std::string fallback);

private:
    using Rows = std::map<std::string, std::string, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    void Open();
    void ReadAll(Database& database);
    void ReadWithoutWriting();
    void MoveAside(std::string_view damage);
    void GoOnFromMemory(std::string_view reason);
    /// Writes to the file what memory holds under the keys not yet written.
    void WriteUnwritten();

    std::filesystem::path _path;
    std::unique_ptr<Database> _database; ///< null when playing from memory
    std::array<Rows, 2> _tables;
    std::array<Keys, 2> _unwritten; ///< by the open groups
    int _groups = 0;
};
