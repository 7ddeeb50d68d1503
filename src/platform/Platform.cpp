/*
 * Raises the error that `Platform::Get` ends in when no living implementation of a service is
 * installed.
 */
#include "platform/Platform.h"

#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <stdexcept>

void Platform::ThrowMissing(const std::type_info& service) {
    throw std::logic_error(fmt::format("No {} is installed on this platform", TypeName(service)));
}
