/*
 * Keeps one popup instance and reuses it for each way of opening. The static openers go through
 * Begin, which finds or creates the instance and resets it, and then tell the stage what to show.
 * The stage reports its waiting back, which drives the game's loading indicator, and it is cleared
 * when the popup hides.
 */
#include "notices/preview/ItemsPreviewPopup.h"

#include "base/Log.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/templates/Templates.h"
#include "notices/preview/PreviewRules.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(ItemsPreviewPopup);

Ref<ItemsPreviewPopup> ItemsPreviewPopup::Open(ItemsPreviewType type, const Json::List& data, const Texts& texts) {
    Begin(texts)->stage->Show(type, data);
    return instance;
}

Ref<ItemsPreviewPopup> ItemsPreviewPopup::OpenWithThumbs(ItemsPreviewType type, const Json::List& data) {
    Begin({})->ShowThumbs(type, data);
    // The first item is shown without a press, to match the thumbnail that ShowThumbs selects.
    if (!data.empty()) instance->stage->Show(type, {data.front()});
    return instance;
}

Ref<ItemsPreviewPopup> ItemsPreviewPopup::Open(const std::vector<WearPtr>& ladyClothes) {
    Begin({})->stage->ShowLadyClothes(ladyClothes);
    return instance;
}

Ref<ItemsPreviewPopup> ItemsPreviewPopup::OpenBasic(ItemsPreviewType type, const Json::List& basicData,
                                                    const Texts& texts) {
    Begin(texts)->stage->ShowFlat(type, TextsOf(basicData));
    return instance;
}

Ref<ItemsPreviewPopup> ItemsPreviewPopup::OpenEventItem(ItemsPreviewType type, const Json::List& data,
                                                        const Texts& texts) {
    Json::List items;
    // Event records are rewritten into the form that the stage reads for ordinary items.
    for (const Json& reward : data) items.push_back(ManageEventItemData(type, reward));
    return Open(type, items, texts);
}

Ref<ItemsPreviewPopup> ItemsPreviewPopup::Begin(const Texts& texts) {
    Node* container = GUIManager::instance->panelContainer;
    // The last caller may have moved it, and closing all panels takes it out a frame before it is destroyed.
    if (instance && !instance->node->IsWithin(container)) instance->node->DestroyNow();
    if (!instance) instance = Templates::Create<ItemsPreviewPopup>("Prefabs/Panels/ItemsPreviewPopup", container);
    // Moves a reused popup above panels that were opened since.
    instance->node->SetAsLastSibling();
    instance->Reset(texts);
    return instance;
}

void ItemsPreviewPopup::OnCreate() {
    btnAction->onClick.Connect(this, [this] {
        popupController->Hide();
        // The action is taken out before it runs, so if it opens this popup again and sets a new
        // action, that one is kept.
        std::exchange(onButtonClick, {})();
    });
    stage->onLoading.Connect(this, &ItemsPreviewPopup::SetLoading);
    popupController->onHide.Connect(this, [this] { stage->Clear(); });
}

void ItemsPreviewPopup::OnDisable() {
    SetLoading(false);
}

void ItemsPreviewPopup::Reset(const Texts& texts) {
    // An action set before opening is lost here, so callers set it on the popup that the opener
    // returns.
    onButtonClick = {};
    popupController->Show();
    stage->Clear();
    thumbContainer->DestroyChildren();
    thumbStrip->SetActive(false);

    const auto show = [](Node* part, Label* label, const std::string& tag, const std::string& text = {}) {
        // A part with neither tag nor text is hidden, so an empty button tag takes the button
        // away.
        part->SetActive(!tag.empty() || !text.empty());
        Translation::SetText(label, tag.empty() ? text : Translate(tag));
    };
    show(heading, txtTitle, texts.titleTag);
    show(txtDescription->node, txtDescription, texts.descriptionTag, texts.description);
    show(btnAction->node->Parent(), txtButton, texts.buttonTag);
}

void ItemsPreviewPopup::SetLoading(bool value) {
    // Passes on changes only, so that each request for the indicator is matched by one release.
    if (std::exchange(isLoading, value) == value) return;
    value ? GUIManager::instance->ShowLoadingIndicator(1) : GUIManager::instance->LoadingIndicatorRequestDone();
}

void ItemsPreviewPopup::ShowThumbs(ItemsPreviewType type, const Json::List& data) {
    thumbStrip->SetActive(true);
    // The last showing's thumbnails were destroyed in Reset, so Select must not play a border back
    // on one of them.
    selectedThumb = nullptr;
    for (const Json& item : data) {
        if (!item.Has("thumb")) {
            Log::Error("Every rawData should contain \"thumb\" key.");
            continue;
        }
        const Ref thumb = Utilities::AddChild(thumbContainer, thumbTemplate);
        thumb->Load(item["thumb"].Text());
        // The item is copied into the handler, because the caller's list may be gone when the
        // thumbnail is pressed.
        thumb->node->Get<Button>()->onClick.Connect(this, [this, thumb, type, item] {
            if (thumb == selectedThumb) return;
            Select(thumb);
            stage->Show(type, {item});
        });
        // Compares addresses, which works because the loop takes references into the list. An
        // equal record further on is not mistaken for the first.
        if (&item == &data.front()) Select(thumb);
    }
}

void ItemsPreviewPopup::Select(Ref<ItemThumbView> thumb) {
    if (selectedThumb) selectedThumb->PlayReverseBorderEffect(1, 0);
    selectedThumb = thumb;
    thumb->PlayForwardDefaultBorderEffect();
}

} // namespace velmora
