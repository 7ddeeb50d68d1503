#pragma once

#include "engine/core/Json.h"

#include <fmt/core.h>

#include <set>

/// Checks that the readers of tables share.
namespace Rows {

/// What `find` answers for the name in `field`. Fails when that is empty.
template <class Find>
auto Resolve(const Json& field, std::string_view kind, Find find) {
    const auto name = field.As<std::string>();
    auto found = find(name);
    if (!found) {
        field.Fail(fmt::format("there is no {} {}", kind, field.Dump()));
    }
    return found;
}

/// The row's "id", which joins `taken`. Fails when it is there already.
inline int UniqueId(const Json& row, std::set<int>& taken) {
    const int id = row["id"].As<int>();
    if (!taken.insert(id).second) {
        row["id"].Fail(fmt::format("the id {} is repeated", id));
    }
    return id;
}

}
