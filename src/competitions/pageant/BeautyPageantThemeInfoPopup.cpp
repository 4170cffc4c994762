/*
 * Shows a theme's title over a picture that is requested on each opening, with a loading sign
 * until it comes. ShowThemeInfo fills the title, requests the picture and fades the popup in;
 * closing fades it out, then switches it off, which empties the picture container.
 */
#include "competitions/pageant/BeautyPageantThemeInfoPopup.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

REGISTER_COMPONENT(BeautyPageantThemeInfoPopup);

void BeautyPageantThemeInfoPopup::OnCreate() {
    btnClose->onClick.Connect(this, &BeautyPageantThemeInfoPopup::OnPressClose);
}

void BeautyPageantThemeInfoPopup::ShowThemeInfo(const std::string& themeText, const std::string& themeImageUrl) {
    Translation::SetText(&*txtTitle, themeText);
    GetThemeImage(themeImageUrl);
    Show();
}

void BeautyPageantThemeInfoPopup::GetThemeImage(const std::string& url) {
    WebCom::instance->TextureRequest(this, url, &BeautyPageantThemeInfoPopup::OnGetGetThemeImageDone);
    goLoading->SetActive(true);
}

void BeautyPageantThemeInfoPopup::OnGetGetThemeImageDone(const SpritePtr& sprite) {
    goLoading->SetActive(false);
    Node* picture = rectTransformImageContainer->AddChild("rawImgTheme");
    picture->FillParent();
    auto* image = picture->Add<Image>();
    image->SetSprite(sprite);
    // The picture covers the whole container, and may be cut at two edges.
    image->SetFit(ImageFit::Cover);
}

void BeautyPageantThemeInfoPopup::Show() {
    SetActive(true);
    transitions.FadeCanvasGroupIn(group);
}

void BeautyPageantThemeInfoPopup::Hide() {
    // Switched off from the fade's callback, since doing it here would cut the fade short.
    transitions.FadeCanvasGroupOut(group, Transitions::kDuration, {this, [this] { SetActive(false); }});
}

void BeautyPageantThemeInfoPopup::OnDisable() {
    // Each download adds a new child, so the old picture goes here before the next opening.
    rectTransformImageContainer->DestroyChildren();
}

} // namespace velmora
