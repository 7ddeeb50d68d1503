/*
 * Maps five kinds of library error to prefixed text, so that a test can match kind and detail in
 * one comparison; exceptions of other types pass through, and an action that returns gives "no
 * error".
 */
#include "tests/query/QueryTesting.h"

namespace Mora::Linq::Testing {

std::string DescribeError(const std::function<void()>& action) {
    try {
        action();
    } catch (const ArgumentNullError& error) {
        return "null: " + std::string(error.ParameterName());
    } catch (const ArgumentOutOfRangeError& error) {
        return "range: " + std::string(error.ParameterName());
    } catch (const InvalidOperationError& error) {
        return std::string("invalid: ") + error.what();
    } catch (const NotSupportedError& error) {
        return std::string("unsupported: ") + error.what();
    } catch (const OverflowError& error) {
        return std::string("overflow: ") + error.what();
    }
    return "no error";
}

}
