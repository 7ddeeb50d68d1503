/*
 * Text is parsed by nlohmann into its ordered tree, which `Converter` copies into `Json` values,
 * giving each the place that its errors will name. Readers then go through `TryAs`, `Items`,
 * `Fields` or `Find`, and the throwing ones end in `Fail`. Dumping goes the other way: the variant
 * is visited to rebuild a tree, which nlohmann writes out.
 */
#include "engine/core/Json.h"

#include "engine/core/Assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

struct Json::Converter {
    using Tree = nlohmann::ordered_json;
    static constexpr int kDeepest = 64;

    // Recurses once for each level of nesting, with `path` growing on the way down; the depth
    // limit in `Parse` keeps this recursion bounded.
    static Json FromTree(const Tree& tree, const std::string& source, const std::string& path) {
        Json json;
        if (tree.is_object()) {
            Members members;
            for (const auto& [key, member] : tree.items()) {
                members.emplace_back(key,
                                     FromTree(member, source, path.empty() ? key : fmt::format("{}.{}", path, key)));
            }
            json._value = std::move(members);
        } else if (tree.is_array()) {
            Array items;
            for (const Tree& item : tree) {
                // The size before the push is the item's own index: the third item of `skins` gets
                // the path `skins[2]`.
                items.push_back(FromTree(item, source, fmt::format("{}[{}]", path, items.size())));
            }
            json._value = std::move(items);
        } else if (tree.is_string()) {
            json._value = tree.get<std::string>();
        } else if (tree.is_boolean()) {
            json._value = tree.get<bool>();
        } else if (tree.is_number_unsigned() ? std::in_range<std::int64_t>(tree.get<std::uint64_t>())
                                             : tree.is_number_integer()) {
            // The parser holds non-negative integers as unsigned. One above 9223372036854775807
            // does not fit here and falls through to the next branch, where it becomes a double
            // and may lose its last digits.
            json._value = tree.get<std::int64_t>();
        } else if (tree.is_number()) {
            json._value = tree.get<double>();
        }
        // A null matched no branch above, so its value stays `std::monostate`, but it still gets a
        // place.
        json._place = path.empty() ? source : fmt::format("{}: {}", source, path);
        return json;
    }

    Tree operator()(std::monostate) const { return nullptr; }
    Tree operator()(const auto& scalar) const { return scalar; }

    Tree operator()(const Array& items) const {
        Tree tree = Tree::array();
        for (const Json& item : items) {
            tree.push_back(std::visit(*this, item._value));
        }
        return tree;
    }

    Tree operator()(const Members& members) const {
        Tree tree = Tree::object();
        for (const auto& [key, member] : members) {
            // Assigning by key means that a name occurring twice in `members` is written once,
            // with the later value.
            tree[key] = std::visit(*this, member._value);
        }
        return tree;
    }
};

Json::Json(float value) {
    // By way of its shortest text, so that 0.2f is written as 0.2 and not as 0.20000000298023224.
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    _value = widened;
}

Json Json::Object(Members members) {
    Json json;
    json._value = std::move(members);
    return json;
}

Json Json::Parse(std::string_view text, const std::string& source) {
    // The parser calls this as it reads, so text nested too deeply is refused before the whole
    // tree is built. `JsonError` is not one of nlohmann's exceptions and passes the handler below
    // untouched.
    const auto limitDepth = [&source](int depth, auto, const auto&) {
        if (depth > Converter::kDeepest) {
            throw JsonError(fmt::format("{}: nested too deeply", source));
        }
        return true;
    };
    try {
        return Converter::FromTree(Converter::Tree::parse(text, limitDepth), source, "");
    } catch (const Converter::Tree::exception& error) {
        // nlohmann's messages open with a bracketed identifier; the text after "] " is what is
        // kept.
        const std::string_view what = error.what();
        throw JsonError(fmt::format("{}: {}", source, what.substr(what.find("] ") + 2)));
    }
}

Json Json::Load(const std::string& assetName) {
    return Parse(Assets::Read(assetName), assetName);
}

std::string Json::Dump() const {
    // An indent of -1 keeps it on one line, and bytes that are not valid UTF-8 are replaced rather
    // than making the dump throw.
    return std::visit(Converter{}, _value).dump(-1, ' ', false, Converter::Tree::error_handler_t::replace);
}

template <class T>
std::optional<T> Json::TryAs() const {
    const auto* whole = std::get_if<std::int64_t>(&_value);
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        if (const T* value = std::get_if<T>(&_value)) {
            return *value;
        }
    } else if constexpr (std::is_integral_v<T>) {
        // A number stored as a double is never read as an integer, so 2.0 is refused, as is
        // 3000000000 for a 32-bit `int`.
        if (whole && std::in_range<T>(*whole)) {
            return static_cast<T>(*whole);
        }
    } else {
        if (whole) {
            return static_cast<T>(*whole);
        }
        // The comparison is false for NaN and infinity too, so they are refused along with a value
        // such as 1e39 read as a `float`.
        if (const auto* real = std::get_if<double>(&_value); real && std::abs(*real) <= std::numeric_limits<T>::max()) {
            return static_cast<T>(*real);
        }
    }
    return std::nullopt;
}

template <class T>
T Json::As() const {
    if (auto value = TryAs<T>()) {
        return *std::move(value);
    }
    if constexpr (std::is_same_v<T, bool>) {
        Fail("expected true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        Fail("expected a text");
    } else {
        Fail(std::is_integral_v<T> ? "expected a whole number" : "expected a number");
    }
}

// The template bodies live in this file, so these are the types other files can link against; a
// new one needs a line in both groups.
template std::optional<bool> Json::TryAs() const;
template std::optional<int> Json::TryAs() const;
template std::optional<std::int64_t> Json::TryAs() const;
template std::optional<float> Json::TryAs() const;
template std::optional<double> Json::TryAs() const;
template std::optional<std::string> Json::TryAs() const;
template bool Json::As() const;
template int Json::As() const;
template std::int64_t Json::As() const;
template float Json::As() const;
template double Json::As() const;
template std::string Json::As() const;

const Json::Array& Json::Items() const {
    if (!IsArray()) {
        Fail("expected a list");
    }
    return std::get<Array>(_value);
}

const Json::Members& Json::Fields() const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    return std::get<Members>(_value);
}

// A linear search in member order, so the first of two equal names would win. The pointer refers
// into this value, and a `Set` that adds a member may invalidate it.
const Json* Json::Find(std::string_view key) const {
    if (IsObject()) {
        for (const auto& [name, member] : Fields()) {
            if (name == key) {
                return &member;
            }
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) {
        // The error carries the place of the object that was searched, since the absent member has
        // none.
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

void Json::Set(std::string_view key, Json value) {
    // Throws `std::bad_variant_access` unless this is an object already; a default `Json` is null,
    // so start from `Json::Object()`.
    auto& members = std::get<Members>(_value);
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void Json::Fail(std::string_view problem) const {
    // Values built in code rather than parsed have no place and are named "JSON".
    throw JsonError(fmt::format("{}: {}", _place.empty() ? "JSON" : _place, problem));
}
