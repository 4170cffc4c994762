#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Asks for one to five stars: five lead to the store's review, and fewer to a few words of feedback.
class RateUsPopupController : public Component {
public:
    static constexpr int MaxStars = 5;
    static constexpr int MinFeedbackCharacters = 10;

    /// The one popup, made when there is none.
    static Ref<RateUsPopupController> Instance();

    void Show();

private:
    enum class RateUsPopupType { Rate, RateInStore, Feedback };

    void OnCreate() override;
    void OpenPopup(RateUsPopupType type);
    void OnStarPress(int starNumber);
    void OnRateInStoreSelected();
    void OnSendFeedbackSelected();
    void OnCancelSelected();
    void SendRateData(int stars, const std::string& feedback = {});
    void OnRateDataSent(const Json& answer, bool hadFeedback);
    void Hide();

    static inline Ref<RateUsPopupController> instance;

    PIECE(PopupController, popupController);
    /// In the order of `RateUsPopupType`.
    PIECES(BetweenAlpha, pages);
    PIECES(Button, btnStar);
    PIECE(Button, btnCancel);
    PIECE(Button, btnClose);
    PIECE(Label, txtStoreTitle);
    PIECE(Button, btnRateInStore);
    PIECE(InputField, inputFeedback);
    PIECE(InvalidActionEffect, invalidActionEffect);
    PIECE(Button, btnSendFeedback);
    int selectedStars = 0;
    bool isRateDataSent = false;
    TapGuard isSending;
};

} // namespace velmora
