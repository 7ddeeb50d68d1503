#pragma once

#include <filesystem>

/// A new, empty directory that is removed, with all in it, when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
