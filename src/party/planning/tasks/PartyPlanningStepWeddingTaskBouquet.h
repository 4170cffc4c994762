#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "party/planning/tasks/PartyPlanningWeddingTask.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The bouquet task: flowers scattered over the board's slots, picked one at a time, with a wait between free picks.
/// A picked flower flies to the bouquet; once all are in, the task is done and its reward can be claimed.
class PartyPlanningStepWeddingTaskBouquet : public PartyPlanningWeddingTask {
public:
    static constexpr const char* BoardBackgroundImage = "img/layout/party-center/weddings/st21-1/st21-1-bg.jpg";

    struct FlowerData {
        std::string id;
        bool isOpen = false;
    };

    /// The slot of the flower at that place of the list.
    static size_t SlotOf(size_t flower, size_t slots) { return slots == 0 ? 0 : flower % slots; }

    void OnPressBoardElement(Node* flower);
    void OnPressGetRewardButton();

    std::vector<std::string> flowers;
    std::vector<std::string> collectedFlowers;
    std::vector<FlowerData> flowersMapData;
    std::map<std::string, Ref<Node>> flowersBoard;

    PROPERTY(float, flowerVariation, 24);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnEnable() override;
    void OnTaskAnswer(const Json& answer) override;

    void UpdateBoard();
    void ShowCounter();
    void ShowComplete();
    void SetCollectionStatus(int timeLeft);
    void GetBouquetRequest(const std::string& id, Ref<Node> flower);
    void OnGetBouquetRequestDone(Ref<Node> flower, const Json& answer);
    void OnFlowerArrived();

    PIECE(Node, rectBoard);
    PIECE(Node, rectFlowersContainer);
    PIECE(Button, flowerTemplate);
    PIECE(PictureView, rawImgBoardBackground);
    PIECE(Label, txtTimer);
    PIECE(Label, txtSpecialItemsAmount);
    PIECE(Node, trFlowersTarget);
    PIECE(Node, goTimerContainer);
    PIECE(Button, goGetRewardButton);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtTimerCollect);
    PIECE(Label, txtGetRewardButton);
};

} // namespace velmora
