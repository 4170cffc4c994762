#pragma once

#include <string_view>

namespace velmora {

/// What a price or a reward is counted in, numbered as the server does.
enum class Resource { None, Dollars, Emeralds, Diamonds, BothGems, Energy, Experience, FashionPoints };

/// Reads a server's number ("1") or word ("dollars", "credits", "emeraldsdiamonds") in any case; else `None`.
Resource ParseResource(std::string_view code);

/// The name under which `IconsManager::GetIcon` finds the resource's icon; empty for `None`.
std::string_view IconName(Resource resource);

} // namespace velmora
