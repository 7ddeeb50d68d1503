#pragma once

#include "engine/storage/Database.h"

#include <limits>

/// While it lives, every write to the store's files from the `first`th on fails, which leaves the files as a crash at
/// that write would. It counts the writes tried.
class FailingWrites {
public:
    explicit FailingWrites(int first = std::numeric_limits<int>::max()) : _first(first) {
        Database::SetWriteHook([this] { return ++_tried < _first; });
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    ~FailingWrites() { Database::SetWriteHook({}); }

    int Tried() const { return _tried; }

private:
    int _first;
    int _tried = 0;
};
