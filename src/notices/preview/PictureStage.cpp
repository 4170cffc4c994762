/*
 * Downloads pictures and lays them in one scrolling container. Each arrival sizes its picture,
 * widens the container if needed and centres the view again, so the order of arrival does not
 * matter to the final width. Clearing renews the downloads' lifetime, which keeps late pictures
 * out of the next showing.
 */
#include "notices/preview/PictureStage.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(PictureStage);

void PictureStage::Show(const std::vector<std::string>& paths, bool isBackground, const Action& onShown) {
    Clear();
    for (const std::string& path : paths) {
        const Ref picture = Utilities::AddChild(pictureContainer, pictureTemplate);
        const auto arrive = [this, picture, isBackground, onShown](const FrameList& frames) {
            onShown();
            Place(*picture, frames, isBackground ? 1 : itemScale);
            // Asked after Place, which may just have turned sideways scrolling on.
            ShowHints(isBackground && pictureScroll->ScrollsHorizontally());
        };
        // A picture that times out arrives blank, so the busy circle does not turn until the popup is closed.
        WebCom::instance->TextureRequest(downloads, path, arrive, {.blankOnTimeout = true});
    }
}

void PictureStage::Clear() {
    downloads.Renew();
    pictureContainer->DestroyChildren();
    // Back to the stage's own width, since Place only ever widens the container.
    pictureContainer->SetWidth(node->Width());
    pictureScroll->SetHorizontalNormalizedPosition(0);
    pictureScroll->SetDirection(ScrollDirection::None);
    picturesFade->SnapTo(false);
    ShowHints(false);
}

void PictureStage::Place(DownloadedImageHandler& picture, const FrameList& frames, float scale) {
    if (frames.empty()) return;
    picture.PopulateSprites(frames);
    picture.node->Get<Image>()->SetNativeSize();
    const Vec2 native = picture.node->Size();
    // Fits by height and keeps the proportions. With a scale of 1, a picture of 400 by 1000 on a
    // stage 500 high is halved to 200 by 500.
    picture.node->SetSize(native * std::min(scale, node->Height() / native.y));

    // The widest picture so far rules: on a stage 600 wide, pictures of 900 and then 700 leave the
    // container at 900.
    const float width = std::max({picture.node->Width(), pictureContainer->Width(), node->Width()});
    pictureContainer->SetWidth(width);
    if (width > node->Width()) pictureScroll->SetDirection(ScrollDirection::Horizontal);
    pictureScroll->SetHorizontalNormalizedPosition(0.5f);
    picturesFade->PlayForward();
}

void PictureStage::ShowHints(bool isShown) {
    for (const Ref<ScrollContentNotification>& hint : scrollHint) {
        hint->SetActive(isShown);
        if (isShown) hint->ResetArrow();
    }
}

} // namespace velmora
