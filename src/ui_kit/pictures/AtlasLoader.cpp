#include "ui_kit/pictures/AtlasLoader.h"

#include <algorithm>
#include <map>

#include "engine/render/Sprites.h"

namespace velmora {

REGISTER_COMPONENT(AtlasLoader);

SpritePtr AtlasLoader::Get(std::string_view spriteName) const {
    // Names come from the server, so only the sheet's own ever become a path.
    if (std::ranges::count(Names(), spriteName) == 0) return nullptr;
    return Sprites::Find(sheet + "/" + std::string(spriteName));
}

SpritePtr AtlasLoader::Get(int spriteIndex) const {
    return Get(Names().at(spriteIndex));
}

const std::vector<std::string>& AtlasLoader::Names() const {
    static std::map<std::string, std::vector<std::string>> spriteRepo;
    std::vector<std::string>& names = spriteRepo[sheet];
    if (names.empty()) names = Sprites::Names(sheet);
    return names;
}

} // namespace velmora
