#pragma once

#include <functional>
#include <string>

#include "core/net/RequestSettings.h"
#include "core/pictures/FrameList.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// Shows a downloaded picture, still or animated, on `img`, which is the image of its own node unless one is named.
class DownloadedImageHandler : public Component {
public:
    /// Clears the image, then downloads and shows a picture. Whatever is loaded, given or cleared later overtakes it,
    /// so a reused cell never shows its predecessor's. `onShown` also runs for a picture that failed, which is blank.
    void Load(const std::string& uri, Action onShown = {}, RequestOptions options = RequestOptions::None);
    /// The same, but the download waits its turn in the request queue.
    void LoadInTurn(const std::string& uri, Action onShown = {}, RequestOptions options = RequestOptions::None);

    /// Shows one frame, or plays several in a loop; none leaves the image as it is.
    void PopulateSprites(FrameList frames);
    void PopulateSprite(SpritePtr sprite);
    void ClearImages();
    void RestartAnimation();

    const FrameList& Sprites() const { return sprites; }

    OPTIONAL_PIECE(Image, img);

private:
    void OnFrame() override;
    void CopyStateFrom(const Component& original) override;
    void ShowFrame(size_t index);
    Image& Target();
    /// Shows what arrives while this handler lives.
    std::function<void(const FrameList&)> Shower(Action onShown);

    FrameList sprites;
    size_t imgIndex = 0;
    /// How long the current frame has been shown.
    float seconds = 0;
    Lifetime download;
};

} // namespace velmora
