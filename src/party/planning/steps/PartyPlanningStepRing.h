#pragma once

#include <string>
#include <vector>

#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Grid.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/views/PackView.h"
#include "shell/rewards/AnimationParameters.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The ring step: she searches a board of squares for the ring. Each square that she opens spends a magnifier (the
/// first may be offered for emeralds instead) and gives what lay under it; packs of magnifiers are sold for
/// emeralds. The engagement and the wedding each have their own texts and board.
class PartyPlanningStepRing : public PartyPlanningStepPanel {
public:
    /// One square of the board.
    struct RewardElementData {
        std::string rewardType;
        bool isOpen = false;
    };
    struct MagnifierPackData {
        std::string amount;
        std::string price;
    };

    /// The board of a step answer: `count` squares, read from the map's pairs as far as it goes.
    static std::vector<RewardElementData> ReadRewardMap(const Json& rewardMap, int count);
    /// The columns of a square board of that many squares.
    static int BoardSide(int squares);
    /// The packs of a prices answer, in its order.
    static std::vector<MagnifierPackData> ReadPacks(const Json& prices);

    void OnPressBoardElement(Node* square);
    void OnPressOpenPacks();
    void OnPressClosePacks();
    void OnPressPack(Node* pack);
    void OnPressBuySelectedPack();

    std::vector<RewardElementData> rewardMapData;
    int stageCurrency = 0;
    int specialDiscovered = 0;
    int specialTotal = 0;
    int promoTryPrice = 0;
    bool isPromoTry = false;
    /// Keeps a second press from sending a second request: up through the open and prices requests, and while the
    /// first try's emerald offer is open.
    TapGuard isButtonPressed;
    std::vector<MagnifierPackData> packData;
    std::vector<Ref<PackView>> packViews;
    Ref<PackView> selectedPack;
    std::string descriptionCompletedTranslation;

    PROPERTY(SpritePtr, materialMagnifier, {});
    PROPERTY(SpritePtr, materialDiamonds, {});
    PROPERTY(SpritePtr, pageantPassSprite, {});

protected:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;

    /// Sets the variant's texts, then asks for the board and its picture.
    void StartBoard(const std::string& descriptionTag, const std::string& completedTag, const std::string& background);

    PIECE(Label, txtDescription);

private:
    void ShowCounters();
    void ShowFirstTryIcons(Node& square, bool isFirstTry);
    void BuildBoard(const Json& data);
    void OpenSquareRequest(int item, Ref<Node> square);
    void OnOpenSquareRequestDone(Ref<Node> square, const Json& answer);
    void ParseRewards(const Json& answer, Vec2 position);
    void PlayReward(const Json& reward, Vec2 position);
    void FlyPicture(const std::string& thumb, int amount, Vec2 position, bool toInventory);
    void GetPricesAndOpenPacks();
    void OnGetPricesAndOpenPacksDone(const Json& answer);
    void BuyMagnifiersRequest(const std::string& amount);
    void OnBuyMagnifiersRequestDone(const std::string& amount, const Json& answer);
    void ResetBoardElementsIcon();
    void SetBuyEnabled(bool isEnabled);

    PIECE(Grid, gridBoard);
    PIECE(Node, rectBoard);
    PIECE(Button, squareTemplate);
    PIECE(PictureView, rawImgBoardBackground);
    PIECE(Node, transformFirstTry);
    PIECE(Label, txtFirstTryPrice);
    PIECE(Label, txtCurrentSearchesAmount);
    PIECE(Label, txtSpecialItemsAmount);
    PIECE(Button, btnOpenPacks);
    PIECE(PopupController, packsPopup);
    PIECE(Node, rectPacks);
    PIECE(PackView, packTemplate);
    PIECE(Button, btnBuySelectedPack);
    PIECE(AnimationParameters, animParamsMagnifiers);
    PIECE(AnimationParameters, animParamsDiamonds);
    PIECE(Label, txtPacksInfo);
    PIECE(Label, txtBuySelectedPack);
};

/// The ring of her engagement.
class PartyPlanningStepRingEngagement : public PartyPlanningStepRing {
public:
    static constexpr const char* BoardBackgroundImage = "img/layout/party-center/board-img.jpg";

private:
    void OnStarted() override;
};

/// The rings of her wedding.
class PartyPlanningStepRingWedding : public PartyPlanningStepRing {
public:
    static constexpr const char* BoardBackgroundImage = "img/layout/party-center/weddings/st2-rings.jpg";

private:
    void OnStarted() override;
};

} // namespace velmora
