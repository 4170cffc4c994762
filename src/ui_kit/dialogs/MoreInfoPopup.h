#pragma once

#include "engine/ui/Label.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Explains something in a title and a paragraph.
class MoreInfoPopup : public Component {
public:
    /// The one popup, made when there is none.
    static Ref<MoreInfoPopup> Instance();

    void Show(const std::string& title, const std::string& description);
    void Hide() { popupController->Hide(); }

private:
    void OnCreate() override;

    static inline Ref<MoreInfoPopup> instance;

    PIECE(PopupController, popupController);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Button, btnOk);
};

} // namespace velmora
