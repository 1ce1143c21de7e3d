#pragma once

#include <string>
#include <typeinfo>

namespace dravok {

// A type's name as the source writes it, without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace dravok
