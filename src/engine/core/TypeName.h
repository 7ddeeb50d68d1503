#pragma once

#include <string>
#include <typeinfo>

/// The type's full name with dots between namespaces, as in "Home.PanelShop".
std::string TypeName(const std::type_info& type);
