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

FrameList SharedFrames(const std::string& address, DecodedPicture picture, const std::string& name) {
    struct Kept {
        std::weak_ptr<const Sprite> sprite;
        int endTime = 0;
    };
    static std::unordered_map<std::string, std::vector<Kept>> shown;
    std::erase_if(shown, [](const auto& entry) { return entry.second.front().sprite.expired(); });

    FrameList frames;
    if (const auto found = shown.find(address); found != shown.end()) {
        for (const Kept& kept : found->second) frames.push_back({kept.sprite.lock(), kept.endTime});
        if (std::ranges::all_of(frames, [](const Frame& frame) { return frame.sprite != nullptr; })) return frames;
    }
    frames = ToFrames(std::move(picture), name);
    if (frames.empty()) return frames;
    std::vector<Kept>& kept = shown[address];
    kept.clear();
    for (const Frame& frame : frames) kept.push_back({frame.sprite, frame.endTime});
    return frames;
}

FrameList DecodeDownloadedImages(std::string_view data) {
    return ToFrames(DecodePicture(data));
}

FrameList BlankPicture() {
    FrameList frames{{Sprite::Create(Bitmap(1, 1))}};
    frames.front().isStandIn = true;
    return frames;
}

bool IsBlank(const FrameList& frames) {
    return frames.empty() || frames.front().isStandIn;
}

} // namespace velmora
