/*
 * Creates a uniquely named directory under the system's temporary one and removes it on
 * destruction.
 */
#include "engine/core/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryDirectory::TemporaryDirectory() {
    std::string name = (std::filesystem::temp_directory_path() / "pecking-order-XXXXXX").string();
    // Replaces the X's within `name` itself, so it holds the real path afterwards.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    }
    _path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Takes the error of a failed removal, which thrown from a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
