/*
 * Runs SQL text on one SQLite connection and returns the rows as text. Failures go through Fail,
 * which turns the connection's last error into a DatabaseError with a broad cause. A hook shared
 * by the whole process can be put before SQLite's file writes to let them through or make them
 * fail.
 */
#include "engine/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <mutex>

namespace {

/// Long enough for another program's write to end, short enough not to feel like a hang.
constexpr int kLockWaitMilliseconds = 200;

// Escapes all but letters and digits, so a question mark in a file name does not start the URI's
// parameters: "/a b.db" becomes "file:%2Fa%20b%2Edb".
std::string ToUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char letter : std::filesystem::absolute(file).string()) {
        uri += std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return uri;
}

std::function<bool()>& WriteHook() {
    static std::function<bool()> hook;
    return hook;
}

/// The system calls by which SQLite writes its files, in place of which the hook is put, and what they were before.
constexpr std::array kWriteCalls{"pwrite", "pwrite64"};
std::array<sqlite3_syscall_ptr, kWriteCalls.size()> writeCalls{};

// A plain function pointer carries no state, so the index of the replaced call is part of the
// type, with one instance for each name.
template <std::size_t Call>
ssize_t WriteUnlessHooked(int file, const void* bytes, std::size_t count, off_t offset) {
    if (WriteHook() && !WriteHook()()) {
        // SQLite reads errno after a failed write, as it would after the real call.
        errno = EIO;
        return -1;
    }
    using Write = ssize_t (*)(int, const void*, std::size_t, off_t);
    return reinterpret_cast<Write>(writeCalls.at(Call))(file, bytes, count, offset);
}

void PutHookBetween() {
    sqlite3_vfs& files = *sqlite3_vfs_find(nullptr);
    const std::array hooked{&WriteUnlessHooked<0>, &WriteUnlessHooked<1>};
    bool isBetween = false;
    for (std::size_t call = 0; call < kWriteCalls.size(); ++call) {
        writeCalls.at(call) = files.xGetSystemCall(&files, kWriteCalls.at(call));
        // SQLite gives null for a call that its build does not use; such a call is left alone.
        if (writeCalls.at(call)) {
            files.xSetSystemCall(&files, kWriteCalls.at(call), reinterpret_cast<sqlite3_syscall_ptr>(hooked.at(call)));
            isBetween = true;
        }
    }
    if (!isBetween) {
        throw std::logic_error("SQLite writes its files by no system call that a hook can be put before");
    }
}

DatabaseError::Cause CauseOf(int code) {
    switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // Our statements are fixed, so it is the tables that are not what they should be.
        return DatabaseError::Cause::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DatabaseError::Cause::Locked;
    // This takes in whatever else can go wrong, such as SQLITE_CANTOPEN.
    default: return DatabaseError::Cause::Location;
    }
}

}

Database::Database(const std::filesystem::path& file, Access access) : _connection(nullptr, sqlite3_close) {
    const bool snapshot = access == Access::Snapshot;
    // With immutable set, SQLite takes the file as unchanging and neither locks it nor looks for
    // changes.
    const std::string uri = ToUri(file) + (snapshot ? "?immutable=1" : "");
    const int flags = snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite hands out a connection even when opening fails. It must be closed all the same, and
    // Fail reads the error from it.
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        Fail();
    }
    sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
    SetTidiesOnClose(false);
}

std::vector<Database::Row> Database::Run(const std::string& statement, std::initializer_list<std::string_view> values) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        Fail();
    }
    // Finalizes on every way out. When Fail throws, it has read the error before this runs.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    int index = 0;
    for (const std::string_view value : values) {
        // Placeholders count from 1. SQLITE_STATIC makes no copy, so the caller's text must stay
        // in place until the statement is finalized.
        sqlite3_bind_text(prepared, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // The text is fetched before its size, because the conversion to text can change the
            // byte count. A NULL column gives a null pointer and size 0, and so an empty value.
            const unsigned char* text = sqlite3_column_text(prepared, column);
            row.emplace_back(text, text + sqlite3_column_bytes(prepared, column));
        }
    }
    if (result != SQLITE_DONE) {
        Fail();
    }
    return rows;
}

void Database::SetTidiesOnClose(bool tidies) {
    // The option is a negative one, hence the swapped values. While it is on, closing the last
    // connection leaves the write-ahead log without a checkpoint.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidies ? 0 : 1, nullptr);
}

void Database::SetWriteHook(std::function<bool()> hook) {
    static std::once_flag between;
    // A second round would save the hooked function as the original, which would then call itself
    // without end.
    std::call_once(between, PutHookBetween);
    WriteHook() = std::move(hook);
}

void Database::Fail() const {
    // This reads the latest error on the connection, so no other call on it may come between the
    // failure and this.
    throw DatabaseError(CauseOf(sqlite3_errcode(_connection.get())), sqlite3_errmsg(_connection.get()));
}
