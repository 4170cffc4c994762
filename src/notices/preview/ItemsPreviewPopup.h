#pragma once

#include <string>
#include <vector>

#include "avatar/items/WearBase.h"
#include "core/state/records/ItemsPreviewType.h"
#include "engine/ui/Label.h"
#include "notices/preview/ItemStage.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// What is empty stays hidden.
struct PreviewTexts {
    std::string titleTag = {};
    std::string descriptionTag = {};
    /// Already translated; the tag comes first.
    std::string description = {};
    std::string buttonTag = {};
};

/// The one dialog that shows what an item looks like: on the player's lady, boyfriend or pet, or as pictures.
class ItemsPreviewPopup : public Component {
public:
    using Texts = PreviewTexts;

    /// From the server's records of items, which are all worn together.
    static Ref<ItemsPreviewPopup> Open(ItemsPreviewType type, const Json::List& data, const Texts& texts = {});
    /// One at a time, picked from a strip of their thumbnails.
    static Ref<ItemsPreviewPopup> OpenWithThumbs(ItemsPreviewType type, const Json::List& data);
    /// Garments that have been read already, on the lady.
    static Ref<ItemsPreviewPopup> Open(const std::vector<WearPtr>& ladyClothes);
    /// From picture paths: the layers of a flat figure, or else the first alone.
    static Ref<ItemsPreviewPopup> OpenBasic(ItemsPreviewType type, const Json::List& basicData,
                                            const Texts& texts = {});
    /// From the rewards of an event, whose records name an item's type and colour in their own way.
    static Ref<ItemsPreviewPopup> OpenEventItem(ItemsPreviewType type, const Json::List& data, const Texts& texts = {});

    static inline Ref<ItemsPreviewPopup> instance;

    /// What the button of this showing does besides hiding the popup.
    Action onButtonClick;
    PIECE(PopupController, popupController);

private:
    static Ref<ItemsPreviewPopup> Begin(const Texts& texts);

    void OnCreate() override;
    void OnDisable() override;
    void Reset(const Texts& texts);
    void SetLoading(bool value);
    void ShowThumbs(ItemsPreviewType type, const Json::List& data);
    void Select(Ref<ItemThumbView> thumb);

    PIECE(ItemStage, stage);
    PIECE(Node, heading);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Button, btnAction);
    PIECE(Label, txtButton);
    PIECE(Node, thumbStrip);
    PIECE(Node, thumbContainer);
    PIECE(ItemThumbView, thumbTemplate);
    Ref<ItemThumbView> selectedThumb;
    bool isLoading = false;
};

} // namespace velmora
