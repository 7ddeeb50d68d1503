#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Damaged,
        Locked,
        Location, ///< full, unwritable or missing
    };

    DatabaseError(Cause why, const std::string& message) : std::runtime_error(message), cause(why) {}

    Cause cause;
};

/// A connection to an SQLite file. Everything throws `DatabaseError`.
class Database {
public:
    enum class Access {
        ReadWrite,
        Snapshot, ///< reads the main file alone, taking no lock and creating nothing beside it
    };
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

    /// Runs one statement with `values` bound to its "?"s, and answers its rows as text.
    std::vector<Row> Run(const std::string& statement, std::initializer_list<std::string_view> values = {});

    /// Whether closing folds the write-ahead log into the main file. Off at first, so that looking changes nothing.
    void SetTidiesOnClose(bool tidies);

    /// For trials of what a crash leaves behind: `hook` runs before each write to the files of every database, and
    /// answering false fails that write as a broken disk would. An empty one ends it.
    static void SetWriteHook(std::function<bool()> hook);

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};
