/*
 * Shows a downloaded or directly supplied picture in the node's `Image`, and plays it as a loop
 * when it has several frames. Every new set of frames passes through `PopulateSprites`, which
 * renews `download` before it shows the first frame. `ShowFrame` sets the current index and
 * restarts its clock, and `OnFrame` advances both.
 */
#include "core/views/DownloadedImageHandler.h"

#include "core/net/WebCom.h"

namespace velmora {

REGISTER_COMPONENT(DownloadedImageHandler);

void DownloadedImageHandler::Load(const std::string& uri, Action onShown, RequestOptions options) {
    // Clearing must come before the request, because it renews `download`, the very object that
    // the request is given.
    ClearImages();
    WebCom::instance->TextureRequest(download, uri, Shower(std::move(onShown)),
                                     {.options = options, .blankOnTimeout = true});
}

void DownloadedImageHandler::LoadInTurn(const std::string& uri, Action onShown, RequestOptions options) {
    ClearImages();
    WebCom::instance->SpriteRequest(download, uri, Shower(std::move(onShown)),
                                    {.options = options, .blankOnTimeout = true});
}

std::function<void(const FrameList&)> DownloadedImageHandler::Shower(Action onShown) {
    return [self = Ref(this), onShown = std::move(onShown)](const FrameList& frames) {
        // The component may be gone when the answer arrives; then `onShown` is not called either.
        if (!self) return;
        self->PopulateSprites(frames);
        onShown();
    };
}

void DownloadedImageHandler::PopulateSprites(FrameList frames) {
    download.Renew();
    sprites = std::move(frames);
    RestartAnimation();
}

void DownloadedImageHandler::PopulateSprite(SpritePtr sprite) {
    PopulateSprites({{std::move(sprite)}});
}

void DownloadedImageHandler::ClearImages() {
    PopulateSprites({});
    // `RestartAnimation` does nothing for an empty list, so without this the old picture would
    // stay visible.
    Target().SetSprite(nullptr);
}

void DownloadedImageHandler::RestartAnimation() {
    if (!sprites.empty()) ShowFrame(0);
}

// One step at most: a long frame of the game delays the animation rather than skipping part of it.
void DownloadedImageHandler::OnFrame() {
    if (sprites.size() < 2) return;
    // End times are milliseconds from the start of the animation. With ends at 100 and 250, the
    // second frame lasts 150, or 0.15 seconds.
    const int startTime = imgIndex == 0 ? 0 : sprites[imgIndex - 1].endTime;
    seconds += Time::Delta();
    if (seconds > static_cast<float>(sprites[imgIndex].endTime - startTime) / 1000)
        ShowFrame((imgIndex + 1) % sprites.size());
}

// Only the frames are copied; the copy finds its own `Image` through `Target`.
void DownloadedImageHandler::CopyStateFrom(const Component& original) {
    sprites = static_cast<const DownloadedImageHandler&>(original).sprites;
}

// `index` must be below `sprites.size()`, which both callers ensure.
void DownloadedImageHandler::ShowFrame(size_t index) {
    imgIndex = index;
    seconds = 0;
    Target().SetSprite(sprites[index].sprite);
}

// Not left to `OnCreate`, since pictures are also given to views that have never been active.
Image& DownloadedImageHandler::Target() {
    if (!img) img = node->Get<Image>();
    return *img;
}

} // namespace velmora
