#include "engine/render/Sprites.h"

#include <map>

#include "base/Errors.h"
#include "base/Json.h"
#include "engine/Assets.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/storage/MappedFile.h"

namespace velmora::Sprites {
namespace {

constexpr std::string_view kExtension = ".png";
/// Sprites of up to this many pixels stay for good; larger ones go with their last user.
constexpr float kMostPixelsToKeep = 256 * 256;

struct Loaded {
    std::weak_ptr<const Sprite> sprite;
    SpritePtr kept;
};

float NumberAt(const Json& list, size_t index, float fallback) {
    return index < list.Items().size() ? list.Items()[index].AsFloat() : fallback;
}

/// What the asset build has drawn lies ready to use. A PNG that it only passed on is decoded.
std::optional<Cutout> ReadPicture(const std::filesystem::path& file) {
    if (auto ready = MapFile(std::filesystem::path(file).replace_extension(".cutout"))) return Cutout::FromFile(ready);
    const DecodedPicture decoded = DecodePictureFile(file);
    return decoded ? std::optional(decoded.frames.front().picture) : std::nullopt;
}

/// `details` is the ".sprite" file beside the picture, if there is one.
SpritePtr Read(const std::filesystem::path& file, const Json& details) {
    const std::optional<Cutout> picture = ReadPicture(file);
    if (!picture) {
        ReportError(fmt::format("the picture {} cannot be read", file.string()));
        return nullptr;
    }
    const TexturePtr texture = Texture::Create(*picture);
    const Json& border = details["border"];
    return std::make_shared<Sprite>(Sprite{
        .name = file.stem(),
        .texture = texture,
        .rect = {{}, texture->Size()},
        .pivot = {NumberAt(details["pivot"], 0, 0.5f), NumberAt(details["pivot"], 1, 0.5f)},
        .border = {.top = NumberAt(border, 3, 0),
                   .right = NumberAt(border, 2, 0),
                   .bottom = NumberAt(border, 1, 0),
                   .left = NumberAt(border, 0, 0)},
        .density = details.TryGetFloat("density", 1),
    });
}

/// The name with each number in it padded to one length.
std::string SortKey(std::string_view name) {
    constexpr std::string_view kDigits = "0123456789";
    std::string key;
    while (!name.empty()) {
        const std::string_view number = name.substr(0, name.find_first_not_of(kDigits));
        key += number.empty() ? std::string(1, name.front()) : fmt::format("{:0>10}", number);
        name.remove_prefix(std::max<size_t>(number.size(), 1));
    }
    return key;
}

} // namespace

bool Exists(std::string_view path) {
    return Assets::Find(fmt::format("{}{}", path, kExtension)).has_value();
}

SpritePtr Find(std::string_view path) {
    static std::map<std::string, Loaded, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        if (SpritePtr sprite = known->second.sprite.lock()) return sprite;
    }

    const std::string name(path);
    const auto file = Assets::Find(name + std::string(kExtension));
    SpritePtr sprite = file ? Read(*file, Json::Parse(Assets::Read(name + ".sprite").value_or(""))) : nullptr;
    if (!sprite) return nullptr;
    loaded[name] = {sprite, sprite->rect.Width() * sprite->rect.Height() <= kMostPixelsToKeep ? sprite : nullptr};
    return sprite;
}

SpritePtr Load(std::string_view path) {
    SpritePtr sprite = Find(path);
    if (!sprite) ReportError(fmt::format("there is no sprite \"{}\"", path));
    return sprite;
}

std::vector<std::string> Names(std::string_view sheet) {
    std::vector<std::string> names;
    for (const std::filesystem::path path : Assets::List(sheet, kExtension)) {
        if (path.parent_path() == sheet) names.push_back(path.stem());
    }
    std::ranges::sort(names, {}, SortKey);
    return names;
}

std::vector<SpritePtr> LoadAll(std::string_view sheet) {
    std::vector<SpritePtr> sprites;
    for (const std::string& name : Names(sheet)) {
        if (SpritePtr sprite = Find(fmt::format("{}/{}", sheet, name))) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

} // namespace velmora::Sprites
