#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "party/planning/tasks/PartyPlanningWeddingTask.h"

namespace velmora {

/// The bridesmaids' store of the wedding that she helps, which opens while the server says it is open.
class PartyPlanningStepWeddingTaskStore : public PartyPlanningWeddingTask {
public:
    /// "1" or "true", in any case.
    static bool ReadShopOpened(const Json& value) {
        const std::string text = ToLowerText(value);
        return text == "1" || text == "true";
    }

    void OnPressGoToStore();

    bool isStoreOpen = true;

private:
    static std::string ToLowerText(const Json& value);
    void OnCreate() override;
    void OnStarted() override;
    void OnTaskAnswer(const Json& answer) override;
    void ShowStoreButton();

    PIECE(Button, btnGoToStore);
    PIECE(Graphic, graphicShopButton);
    PIECE(Label, txtDescription);
    PIECE(Label, txtInfo);
    PIECE(Label, txtGoToStoreButton);
};

} // namespace velmora
