// The readable name of a class, without its namespaces ("G_GameScene" for Y_Arcade::G_GameScene),
// for log and watch lines.
#pragma once
#include <string>
#include <typeinfo>

namespace eng {

std::string typeName(const std::type_info& type);

}  // namespace eng
