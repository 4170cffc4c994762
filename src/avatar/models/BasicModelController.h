#pragma once

#include "core/views/DownloadedImageHandler.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A figure as the one picture that the server composes, "Prefabs/Models/Picture". It fades in when it arrives.
class BasicModelController : public Component {
public:
    /// By its path below the asset base or its full address. A later picture overtakes it. It waits its turn in the
    /// queue, unless `isQueued` is false.
    void LoadImageFromUrl(const std::string& url, bool isQueued = true);
    void LoadMyLady();
    void LoadMyBoy();
    void ClearImages();

    PIECE(DownloadedImageHandler, imgHandler);
    /// The picture has arrived or failed, and its fade has begun.
    Action onImageLoaded;

private:
    void OnDetach() override { download.Renew(); }
    void OnPictureArrived(const FrameList& frames);

    PIECE(BetweenAlpha, fadeIn);
    Lifetime download;
};

} // namespace velmora
