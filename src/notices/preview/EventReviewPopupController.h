#pragma once

#include <string>

#include "notices/preview/ItemStage.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

class SpecialRewardItem;

/// Previews one reward of an event. A scene holds its own, as "Prefabs/Events/ReviewPopup".
class EventReviewPopupController : public Component {
public:
    void Show(const std::string& type, const Json& rawData);
    void Show(const EventItemThumbData& data) { Show(data.type, data.rawData); }
    void Show(const EventItemThumbView& view) { Show(*view.data); }
    void Show(const SpecialRewardItem& item);
    void Hide() { popupController->Hide(); }

private:
    void OnCreate() override;

    PIECE(PopupController, popupController);
    PIECE(ItemStage, stage);
    PIECE(Node, goLoading);
};

} // namespace velmora
