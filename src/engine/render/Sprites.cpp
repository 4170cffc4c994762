#include "engine/render/Sprites.h"

#include <algorithm>
#include <limits>
#include <map>

#include "base/Errors.h"
#include "base/Json.h"
#include "engine/Assets.h"
#include "engine/time/WorkTally.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/storage/MappedFile.h"

namespace velmora::Sprites {
namespace {

constexpr std::string_view kExtension = ".png";
/// What a density may fall short by and still count as reached.
constexpr float kDensitySlack = 1e-3f;
/// How many of the versions read last stay after their last user. The city and Home read some 50 each.
constexpr size_t kKeptVersions = 512;

/// A version of a picture, held by its users and for a while by `KeptVersions`.
struct Loaded {
    std::weak_ptr<const Sprite> sprite;
    /// Its file stays mapped, with its pages at rest, so that reading it again for the next screen that shows it costs
    /// no system calls: mapping and unmapping a file took a scene's first frame some 10 microseconds a picture.
    std::shared_ptr<const ByteStore> file;
};

/// What the ".sprite" file beside a picture says of all its versions. Only this is kept of it, since the details of
/// every picture shown stay until the asset folders change.
struct Details {
    std::filesystem::path file;
    Vec2 pivot;
    Insets border;
    /// Pixels to a unit of each version, the finest first.
    std::vector<float> densities;
};

float NumberAt(const Json& list, size_t index, float fallback) {
    return index < list.Items().size() ? list.Items()[index].AsFloat() : fallback;
}

/// Null where the asset folder has no such picture.
std::optional<Details> ReadDetails(std::string_view path) {
    const std::string name(path);
    const auto file = Assets::Find(name + std::string(kExtension));
    if (!file) return std::nullopt;
    const Json json = Json::Parse(Assets::Read(name + ".sprite").value_or(""));
    std::vector<float> densities{json.TryGetFloat("density", 1)};
    for (const Json& smaller : json["smaller"].Items()) densities.push_back(smaller.AsFloat());
    const Json& border = json["border"];
    return Details{
        .file = *file,
        .pivot = {NumberAt(json["pivot"], 0, 0.5f), NumberAt(json["pivot"], 1, 0.5f)},
        .border = {.top = NumberAt(border, 3, 0),
                   .right = NumberAt(border, 2, 0),
                   .bottom = NumberAt(border, 1, 0),
                   .left = NumberAt(border, 0, 0)},
        .densities = std::move(densities),
    };
}

/// The versions of one picture that have been loaded.
struct Family {
    bool IsCurrent() const { return foldersChanged == Assets::FoldersChanged() || IsInUse(); }

    bool IsInUse() const {
        return std::ranges::any_of(versions, [](const auto& entry) { return !entry.second.sprite.expired(); });
    }

    Details details;
    std::map<float, Loaded> versions;
    uint64_t foldersChanged = 0;
};

/// The versions read last stay for the next screen that shows them: the footer's scenes come back again and again,
/// and reading their versions anew took 0.5 to 1.6 ms of each visit's first frame. A kept version holds no room in an
/// atlas, which only its draws hold, and no page of its file. One drawn from tiles would keep its tiles, so it goes
/// with its last user.
class KeptVersions {
public:
    void Keep(const SpritePtr& sprite) {
        if (sprite->texture->IsTiled()) return;
        if (kept.size() < kKeptVersions) {
            kept.push_back(sprite);
        } else {
            kept[next] = sprite;
            next = (next + 1) % kKeptVersions;
        }
    }

    /// Lets go of them once the asset folders have changed, so that their families are read anew.
    void ForgetIfChanged() {
        if (keptFor == Assets::FoldersChanged()) return;
        kept.clear();
        next = 0;
        keptFor = Assets::FoldersChanged();
    }

private:
    std::vector<SpritePtr> kept;
    size_t next = 0;
    uint64_t keptFor = 0;
};

KeptVersions& Kept() {
    static KeptVersions kept;
    return kept;
}

/// The files are looked at again once the asset folders have changed and no version is in use.
Family* FamilyOf(std::string_view path) {
    static std::map<std::string, Family, std::less<>> families;
    Kept().ForgetIfChanged();
    auto found = families.find(path);
    if (found != families.end() && found->second.IsCurrent()) return &found->second;
    std::optional<Details> details = ReadDetails(path);
    if (!details) {
        if (found != families.end()) families.erase(found);
        return nullptr;
    }
    if (found == families.end()) found = families.emplace(std::string(path), Family{}).first;
    found->second = {std::move(*details), {}, Assets::FoldersChanged()};
    return &found->second;
}

/// The least of the densities that reaches `density`, or the finest.
float DensityFor(const Details& details, float density) {
    float chosen = details.densities.front();
    for (const float candidate : details.densities) {
        if (candidate + kDensitySlack >= density && candidate < chosen) chosen = candidate;
    }
    return chosen;
}

/// What the asset build has drawn lies ready to use, and its mapping is kept in `mapped`. A PNG that it only passed on
/// is decoded.
std::optional<Cutout> ReadPicture(const std::filesystem::path& file, std::shared_ptr<const ByteStore>& mapped) {
    if (!mapped) mapped = MapFile(std::filesystem::path(file).replace_extension(".cutout"));
    if (mapped) return Cutout::FromFile(mapped);
    const DecodedPicture decoded = DecodePictureFile(file);
    return decoded ? std::optional(decoded.frames.front().picture) : std::nullopt;
}

/// A smaller version is only a cutout beside the picture, such as "Name@0.75.cutout".
std::filesystem::path FileOf(const Details& details, float density) {
    if (density == details.densities.front()) return details.file;
    return std::filesystem::path(details.file)
        .replace_filename(fmt::format("{}@{:g}.cutout", details.file.stem().string(), density));
}

SpritePtr Read(std::string_view path, const Details& details, float density, Loaded& version) {
    const WorkTally::Stretch reading(Work::Pictures);
    const std::filesystem::path file = FileOf(details, density);
    const std::optional<Cutout> picture = ReadPicture(file, version.file);
    if (!picture) {
        ReportError(fmt::format("the picture {} cannot be read", file.string()));
        return nullptr;
    }
    const TexturePtr texture = Texture::Create(*picture);
    return std::make_shared<Sprite>(Sprite{
        .name = details.file.stem(),
        .path = std::string(path),
        .texture = texture,
        .rect = {{}, texture->Size()},
        .pivot = details.pivot,
        .border = details.border,
        .density = density,
    });
}

SpritePtr Version(std::string_view path, Family& family, float density) {
    Loaded& version = family.versions[density];
    if (SpritePtr sprite = version.sprite.lock()) return sprite;
    SpritePtr sprite = Read(path, family.details, density, version);
    if (!sprite) return nullptr;
    version.sprite = sprite;
    Kept().Keep(sprite);
    return sprite;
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
    Family* family = FamilyOf(path);
    return family ? Version(path, *family, family->details.densities.front()) : nullptr;
}

SpritePtr AtDensity(const SpritePtr& sprite, float density) {
    Family* family = sprite && !sprite->path.empty() ? FamilyOf(sprite->path) : nullptr;
    if (!family) return sprite;
    const float chosen = DensityFor(family->details, density);
    if (chosen == sprite->density) return sprite;
    SpritePtr version = Version(sprite->path, *family, chosen);
    return version ? version : sprite;
}

SpritePtr Finest(const SpritePtr& sprite) {
    return AtDensity(sprite, std::numeric_limits<float>::infinity());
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
