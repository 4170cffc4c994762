#include "core/pictures/IconsManager.h"

#include <map>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/render/Sprites.h"

namespace velmora {
namespace {

/// The resource paths of a sheet's pictures, by their names in lower case.
using Sheet = std::map<std::string, std::string>;

std::map<std::string, Sheet>& Sheets() {
    static std::map<std::string, Sheet> sheets;
    return sheets;
}

const Sheet& SheetAt(const std::string& folder) {
    Sheet& sheet = Sheets()[folder];
    if (sheet.empty()) {
        for (const std::string& name : Sprites::Names(folder)) sheet.emplace(ToLower(name), folder + "/" + name);
    }
    return sheet;
}

bool IsListed(const std::string& folder) {
    const auto found = Sheets().find(folder);
    return found != Sheets().end() && !found->second.empty();
}

/// A name that can only be one of the sheet's own pictures, never a path into another folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\") == std::string_view::npos;
}

SpritePtr Lookup(const std::string& sheetName, std::string_view name) {
    const std::string folder = "Icons/" + sheetName;
    // Most sheets name their pictures in lower case: those are found without a listing, which for the clubs' logos took
    // a millisecond of Home's first frame. A sheet that had to be listed answers from its list from then on.
    if (!IsListed(folder) && IsPlainName(name)) {
        if (SpritePtr sprite = Sprites::Find(folder + "/" + ToLower(name))) return sprite;
    }
    const Sheet& sheet = SheetAt(folder);
    if (const auto found = sheet.find(ToLower(name)); found != sheet.end()) {
        if (SpritePtr sprite = Sprites::Find(found->second)) return sprite;
    }
    Log::Error("Sprite not found: Icons/{}/{}", sheetName, ToLower(name));
    return std::make_shared<Sprite>(Sprite{.rect = {{0, 0}, {1, 1}}});
}

} // namespace

SpritePtr IconsManager::GetIcon(Resource resource) {
    return resource == Resource::None ? nullptr : GetIcon(IconName(resource));
}

SpritePtr IconsManager::GetIcon(std::string_view name) {
    return Lookup("Icons", name);
}

SpritePtr IconsManager::GetIconClub(std::string_view name) {
    return Lookup("ClubsLogos", name);
}

SpritePtr IconsManager::GetIconClub(const GuildLogoData& part) {
    return part.IsEmpty() ? nullptr : GetIconClub(part.ToString());
}

SpritePtr IconsManager::GetIconPopularity(std::string_view name) {
    return Lookup("PopularityIcons", name);
}

SpritePtr IconsManager::GetIconCrown(std::string_view name) {
    return Lookup("CrownIcons", name);
}

SpritePtr IconsManager::GetIconCrown(LeagueType type) {
    static constexpr const char* kCrowns[] = {"newbie",   "bronze",   "silver", "gold",    "platinum",
                                              "amethyst", "sapphire", "ruby",   "emerald", "diamond"};
    return GetIconCrown(kCrowns[static_cast<int>(type)]);
}

SpritePtr IconsManager::GetCategoryIcon(std::string_view name) {
    return Lookup("CategoryIcons", name);
}

SpritePtr IconsManager::GetIconChest(std::string_view name) {
    return Lookup("Chests", name);
}

SpritePtr IconsManager::GetIconTrophy(std::string_view id) {
    return Lookup("Trophies", fmt::format("trophy_{}", id));
}

SpritePtr IconsManager::GetFlag(std::string_view code) {
    return SheetAt("Icons/Flags").contains(ToLower(code)) ? Lookup("Flags", code) : nullptr;
}

MaterialPtr IconsManager::GetMaterial(std::string_view name) {
    return GetMaterial(GetIcon(name));
}

MaterialPtr IconsManager::GetMaterial(SpritePtr sprite) {
    return std::make_shared<Material>(Material{.sprite = std::move(sprite)});
}

} // namespace velmora
