/*
 * Makes sprites of decoded pictures and shares them by address. The table holds weak pointers, so
 * whoever holds the frames decides how long they live, and the table keeps no texture alive.
 * `SharedFrames` fills it, and creates textures only when `ShownFrames` finds no complete set.
 */
#include "core/pictures/Decoding.h"

#include <algorithm>
#include <unordered_map>

namespace velmora {

FrameList ToFrames(DecodedPicture picture, const std::string& name) {
    FrameList frames;
    for (PictureFrame& frame : picture.frames) {
        const TexturePtr texture = Texture::Create(std::move(frame.picture));
        const Sprite sprite{.name = name, .texture = texture, .rect = {{}, texture->Size()}};
        frames.push_back({std::make_shared<Sprite>(sprite), frame.endTime});
    }
    return frames;
}

namespace {

struct Kept {
    std::weak_ptr<const Sprite> sprite;
    int endTime = 0;
};

struct Shown {
    std::vector<Kept> frames;
    std::string digest;
};

/// The frames that views show, by their pictures' addresses.
std::unordered_map<std::string, Shown>& Showing() {
    static std::unordered_map<std::string, Shown> shown;
    // Each access first drops the entries whose first sprite is gone. `front()` needs a frame in
    // every entry, which `SharedFrames` ensures by not storing an empty list.
    std::erase_if(shown, [](const auto& entry) { return entry.second.frames.front().sprite.expired(); });
    return shown;
}

} // namespace

FrameList ShownFrames(const std::string& address) {
    const auto& shown = Showing();
    const auto found = shown.find(address);
    if (found == shown.end()) return {};
    FrameList frames;
    for (const Kept& kept : found->second.frames) frames.push_back({kept.sprite.lock(), kept.endTime});
    // The sweep looks at the first frame alone, so a later one may have expired. Such a set counts
    // as not shown, rather than giving an animation with gaps.
    if (!std::ranges::all_of(frames, [](const Frame& frame) { return frame.sprite != nullptr; })) return {};
    return frames;
}

std::string ShownDigest(const std::string& address) {
    const auto& shown = Showing();
    const auto found = shown.find(address);
    return found == shown.end() ? std::string() : found->second.digest;
}

FrameList SharedFrames(const std::string& address, DecodedPicture picture, const std::string& name) {
    if (FrameList frames = ShownFrames(address); !frames.empty()) return frames;
    // Taken out before `picture` is moved away in the next line.
    std::string digest = std::move(picture.digest);
    FrameList frames = ToFrames(std::move(picture), name);
    if (frames.empty()) return frames;
    // The new entry has no frames yet, so it must be filled before `Showing` is called again.
    Shown& kept = Showing()[address];
    kept = {{}, std::move(digest)};
    for (const Frame& frame : frames) kept.frames.push_back({frame.sprite, frame.endTime});
    return frames;
}

FrameList DecodeDownloadedImages(std::string_view data) {
    return ToFrames(DecodePicture(data));
}

FrameList BlankPicture() {
    FrameList frames{{Sprite::Create(Bitmap(1, 1))}};
    // `IsBlank` goes by this flag and not by the size, so a real picture of one pixel is not taken
    // for a failed one.
    frames.front().isStandIn = true;
    return frames;
}

bool IsBlank(const FrameList& frames) {
    return frames.empty() || frames.front().isStandIn;
}

} // namespace velmora
