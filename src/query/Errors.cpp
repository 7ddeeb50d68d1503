/*
 * Builds the messages of the query errors and gathers the common throws in plain functions that do
 * not return.
 */
#include "query/Errors.h"

#include <string>

namespace Mora::Linq {

// The message is a copy, but the name is a view of the caller's characters. A null name is not
// allowed, since both read it as text.
ArgumentNullError::ArgumentNullError(const char* parameterName)
    : std::invalid_argument(std::string("An argument is missing: ") + parameterName), _parameterName(parameterName) {}

ArgumentOutOfRangeError::ArgumentOutOfRangeError() : std::out_of_range("An argument is out of range.") {}

ArgumentOutOfRangeError::ArgumentOutOfRangeError(const char* parameterName)
    : std::out_of_range(std::string("An argument is out of range: ") + parameterName), _parameterName(parameterName) {}

// The base class copies the message, so it need not outlive the error.
NotSupportedError::NotSupportedError(const char* message) : std::logic_error(message) {}

OverflowError::OverflowError() : std::overflow_error("Arithmetic operation resulted in an overflow.") {}

namespace Detail {

void ThrowArgumentNull(const char* parameterName) {
    throw ArgumentNullError(parameterName);
}

// This and the next three raise one type, so a handler can tell them apart only by the message.
void ThrowNoElements() {
    throw InvalidOperationError("Source sequence doesn't contain any elements.");
}

void ThrowMoreThanOneElement() {
    throw InvalidOperationError("Source sequence contains more than one element.");
}

void ThrowNoMatch() {
    throw InvalidOperationError("Sequence contains no matching element");
}

void ThrowMoreThanOneMatch() {
    throw InvalidOperationError("Sequence contains more than one matching element");
}

void ThrowOverflow() {
    throw OverflowError();
}

}
}
