#pragma once

#include <stdexcept>
#include <string_view>

namespace Mora::Linq {

/// A container or a callable is missing.
class ArgumentNullError : public std::invalid_argument {
public:
    /// `parameterName` must outlive the error, as a literal does.
    explicit ArgumentNullError(const char* parameterName);

    std::string_view ParameterName() const { return _parameterName; }

private:
    std::string_view _parameterName;
};

/// A count, a size or a position lies outside what the operation accepts.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError();
    /// `parameterName` must outlive the error, as a literal does.
    explicit ArgumentOutOfRangeError(const char* parameterName);

    /// Empty when the error names no parameter.
    std::string_view ParameterName() const { return _parameterName; }

private:
    std::string_view _parameterName;
};

/// The source holds too few or too many elements, or matches, for the operation.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const char* message = "The operation is not supported.");
};

/// Integer or decimal arithmetic left its type.
class OverflowError : public std::overflow_error {
public:
    OverflowError();
};

namespace Detail {

// Out of line, which keeps the operations' loops small.
[[noreturn]] void ThrowArgumentNull(const char* parameterName);
[[noreturn]] void ThrowNoElements();
[[noreturn]] void ThrowMoreThanOneElement();
[[noreturn]] void ThrowNoMatch();
[[noreturn]] void ThrowMoreThanOneMatch();
[[noreturn]] void ThrowOverflow();

}
}
