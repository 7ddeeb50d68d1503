/*
 * Builds the exception for an empty Ref, with the handle's type in its message.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

void EmptyRef::Throw(const std::type_info& refType) {
    throw EmptyRef("Use of an empty " + TypeName(refType));
}
