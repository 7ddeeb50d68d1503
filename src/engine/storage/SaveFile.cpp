#include "engine/storage/SaveFile.h"

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/storage/Database.h"

#include <algorithm>
#include <cctype>

namespace {

namespace fs = std::filesystem;
using Cause = DatabaseError::Cause;

/// In the order of `SaveFile::Table`.
constexpr std::array kTableNames{"save", "preferences"};
constexpr std::uintmax_t kSmallestPage = 512;
/// Far more than the file and its log ever hold, which is a few pages, so that a file grown huge is not read whole.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{16} << 20;
constexpr std::string_view kShape = "(key TEXT PRIMARY KEY, value TEXT)";
/// Enough of a stored text to recognise it in a log line.
constexpr std::size_t kShownLetters = 40;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

std::string Uppercase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

std::string Shown(std::string_view text) {
    return text.size() <= kShownLetters ? std::string(text) : fmt::format("{}...", text.substr(0, kShownLetters));
}

std::uintmax_t SizeOf(const fs::path& file) {
    return fs::is_regular_file(file) ? fs::file_size(file) : 0;
}

/// Whether it ends inside a page with no log to complete it from. SQLite itself reads the missing bytes as zeros, and
/// takes a very short file for an empty one.
bool IsCutShort(const fs::path& file) {
    const bool hasLog = SizeOf(WithSuffix(file, "-wal")) > 0 || SizeOf(WithSuffix(file, "-journal")) > 0;
    return SizeOf(file) % kSmallestPage != 0 && !hasLog;
}

/// Whether the table is there. Throws when it has another shape, which would take each write as one row more, or
/// refuse it.
bool HasTable(Database& database, std::string_view table) {
    const std::vector<Database::Row> kinds = database.Run("SELECT type FROM sqlite_master WHERE name = ?", {table});
    if (kinds.empty()) {
        return false;
    }
    // Each row: the position, the name, the type, whether it may be null, its default, its place in the primary key.
    const std::vector<Database::Row> columns = database.Run(fmt::format("PRAGMA table_info({})", table));
    const auto is = [&columns](std::size_t column, std::string_view name, std::string_view keyPlace) {
        const Database::Row& row = columns.at(column);
        return row.at(1) == name && Uppercase(row.at(2)) == "TEXT" && row.at(5) == keyPlace;
    };
    if (kinds.at(0).at(0) != "table" || columns.size() != 2 || !is(0, "key", "1") || !is(1, "value", "0")) {
        throw DatabaseError(Cause::Damaged, fmt::format("its {} is not a table {}", table, kShape));
    }
    return true;
}

}

SaveFile::SaveFile() {
    if (App::DataDirectory().empty()) {
        return;
    }
    _path = App::DataDirectory() / "save.db";
    try {
        fs::create_directories(App::DataDirectory());
        try {
            Open();
        } catch (const DatabaseError& error) {
            if (error.cause != Cause::Damaged) {
                throw;
            }
            MoveAside(error.what());
            Open();
        }
    } catch (const DatabaseError& error) {
        GoOnFromMemory(error.what());
        if (error.cause == Cause::Location) {
            ReadWithoutWriting();
        }
    } catch (const fs::filesystem_error& error) {
        GoOnFromMemory(error.code().message());
    }
}

SaveFile::~SaveFile() {
    if (_database) {
        _database->SetTidiesOnClose(true);
    }
}

const std::string* SaveFile::Find(Table table, std::string_view key) const {
    const Rows& rows = _tables.at(static_cast<std::size_t>(table));
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

void SaveFile::Write(Table table, std::string_view key, std::string text) {
    const auto index = static_cast<std::size_t>(table);
    _tables.at(index).insert_or_assign(std::string(key), std::move(text));
    if (_database) {
        _unwritten.at(index).emplace(key);
    }
    if (_groups == 0) {
        WriteUnwritten();
    }
}

void SaveFile::BeginGroup() {
    ++_groups;
}

void SaveFile::EndGroup() {
    if (--_groups == 0) {
        WriteUnwritten();
    }
}

std::optional<std::string> SaveFile::KeepAside(Table table, std::string_view key) {
    const std::string* text = Find(table, key);
    if (!text) {
        return std::nullopt;
    }
    std::string aside = fmt::format("{}_backup", key);
    for (int number = 2; Find(table, aside); ++number) {
        aside = fmt::format("{}_backup{}", key, number);
    }
    Write(table, aside, *text);
    return aside;
}

void SaveFile::Refuse(Table table, std::string_view key, std::string_view problem, std::string fallback) {
    const std::string* stored = Find(table, key);
    const std::string text = Shown(stored ? *stored : "");
    BeginGroup();
    const std::string aside = KeepAside(table, key).value_or("nowhere");
    Write(table, key, fallback);
    EndGroup();
    Log::Warning("The saved {} cannot be true ({}: {}): it was kept as {}, and {} takes its place", key, problem, text,
                 aside, fallback);
}

void SaveFile::WriteUnwritten() {
    const std::size_t count = _unwritten[0].size() + _unwritten[1].size();
    if (_database && count > 0) {
        try {
            // One statement is a transaction of its own.
            if (count > 1) {
                _database->Run("BEGIN IMMEDIATE");
            }
            for (std::size_t i = 0; i < _unwritten.size(); ++i) {
                for (const std::string& key : _unwritten.at(i)) {
                    _database->Run(fmt::format("INSERT OR REPLACE INTO {}(key, value) VALUES(?, ?)", kTableNames.at(i)),
                                   {key, *Find(static_cast<Table>(i), key)});
                }
            }
            if (count > 1) {
                _database->Run("COMMIT");
            }
        } catch (const DatabaseError& error) {
            // Closing the file takes back what the transaction had written.
            GoOnFromMemory(error.what());
        }
    }
    _unwritten = {};
}

void SaveFile::Open() {
    if (IsCutShort(_path)) {
        throw DatabaseError(Cause::Damaged, "it is cut short");
    }
    if (SizeOf(_path) + SizeOf(WithSuffix(_path, "-wal")) > kLargestFile) {
        throw DatabaseError(Cause::Damaged,
                            fmt::format("it is larger than {} MiB, far more than it can hold", kLargestFile >> 20));
    }
    auto database = std::make_unique<Database>(_path);
    // Before anything that writes, so that a locked file still gives the player their progress.
    ReadAll(*database);
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = NORMAL");
    for (const char* name : kTableNames) {
        database->Run(fmt::format("CREATE TABLE IF NOT EXISTS {}{}", name, kShape));
    }
    _database = std::move(database);
}

void SaveFile::ReadAll(Database& database) {
    // A damaged page can read as nulls, with no error.
    if (database.Run("PRAGMA quick_check(1)").at(0).at(0) != "ok") {
        throw DatabaseError(Cause::Damaged, "it fails the integrity check");
    }
    decltype(_tables) tables;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!HasTable(database, kTableNames.at(i))) {
            continue;
        }
        for (const Database::Row& row : database.Run(fmt::format("SELECT key, value FROM {}", kTableNames.at(i)))) {
            tables.at(i).emplace(row[0], row[1]);
        }
    }
    _tables = std::move(tables);
}

void SaveFile::ReadWithoutWriting() {
    // Even an ordinary read creates files beside the database, which a full or unwritable location refuses.
    if (!std::ranges::all_of(_tables, &Rows::empty)) {
        return;
    }
    try {
        Database snapshot(_path, Database::Access::Snapshot);
        ReadAll(snapshot);
    } catch (const DatabaseError&) {
        // There is nothing to read, and the warning has been given.
    }
}

void SaveFile::MoveAside(std::string_view damage) {
    fs::path aside = WithSuffix(_path, ".damaged");
    for (int number = 2; fs::exists(aside); ++number) {
        aside = WithSuffix(_path, fmt::format(".damaged-{}", number));
    }
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        if (fs::exists(WithSuffix(_path, part))) {
            fs::rename(WithSuffix(_path, part), WithSuffix(aside, part));
        }
    }
    _tables = {};
    Log::Warning("The save file {} is damaged ({}): it was moved to {}, and the game starts fresh", _path.string(),
                 damage, aside.filename().string());
}

void SaveFile::GoOnFromMemory(std::string_view reason) {
    _database.reset();
    Log::Warning("Cannot save to {} ({}): the game goes on, but progress from now on will not be kept", _path.string(),
                 reason);
}
