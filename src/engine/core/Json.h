#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Malformed JSON, or a value that is not what its reader needs. One line that says where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. A parsed one knows its place ("config/skins.json: skins[2].price"), and every error names it.
/// Readers take `bool`, `int`, `std::int64_t`, `float`, `double` or `std::string`; a number must fit its type.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(int value) : _value(std::int64_t{value}) {}
    Json(std::int64_t value) : _value(value) {}
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array items) : _value(std::move(items)) {}

    /// `Json::Object({{"name", name}, {"level", 2}})`. Members keep their order.
    static Json Object(Members members = {});
    /// Throws `JsonError`; `source` is how errors name the text.
    static Json Parse(std::string_view text, const std::string& source = "JSON");
    /// Reads an asset. Throws `AssetError` or `JsonError`.
    static Json Load(const std::string& assetName);

    /// On one line.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    template <class T>
    std::optional<T> TryAs() const;
    template <class T>
    T As() const;
    const Array& Items() const;
    const Members& Fields() const;

    /// Null when there is no such member, or this is no object.
    const Json* Find(std::string_view key) const;
    /// Throws when there is no such member.
    const Json& operator[](std::string_view key) const;
    /// `fallback` when the member is absent; one of the wrong type still throws.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Json* member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    /// Adds or replaces a member of an object.
    void Set(std::string_view key, Json value);

    /// Rejects this value: throws a `JsonError` that names its place and the problem.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Converter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
    std::string _place;
};
