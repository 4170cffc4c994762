#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/games/search/SearchCandidateCell.h"
#include "party/planning/games/search/SearchGameRules.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// What tells the musicians' search from the cake's.
struct SearchGameTraits {
    int candidateCount = 0;
    /// With "{0}" for the candidate's key.
    std::string picturePath;
    std::string selectRoute;
    std::string tryRoute;
    /// The step data's keys of the candidate searched for and of those still to be found.
    std::string activeDataKey;
    std::string availableDataKey;
    /// The chosen candidate's name: this tag, followed by the key when `isNameTagByKey`.
    std::string nameTag;
    bool isNameTagByKey = true;
    /// Followed by the key: the description that the more-info popup shows.
    std::string infoTagPrefix;
    /// The words over each grid, and those that say, once the step is done, what a further search does.
    std::string descriptionTag;
    std::string doneDescriptionTag;
    std::string searchDescriptionTag;
    std::string doneSearchDescriptionTag;
};

/// A planning step played as a search: she picks a candidate on the hire grid, the server records it, and she pays
/// for tries on the search grid until the server says it is found. While a try is on its way a highlight sweeps the
/// candidates still to be found; the answer waits for the end of the sweep's pass. The first find completes the step.
class PartyPlanningSearchStep : public PartyPlanningStepPanel {
public:
    static constexpr int SearchTryDiamondsPrice = 10;

    void OnPressHireButton(Node* cell);
    void OnPressSearchButton();
    void OnPressMoreInfo();

    /// Key to whether it has been found, in the grids' order.
    SearchCandidates candidates;
    /// The candidate searched for, or "false" while the hire grid shows.
    std::string activeKey = "false";
    /// The next try is the promotional one, priced in emeralds.
    bool isPromoTry = false;
    int promoPrice = 0;
    /// The outcome of the try in flight, run when the sweep's pass ends.
    SearchGameRules::TryOutcome pendingOutcome = SearchGameRules::TryOutcome::None;

protected:
    virtual const SearchGameTraits& Traits() const = 0;
    /// Reads the promotional try of the step data, and shows the try's price.
    virtual void ReadPromotion(const Json& data) = 0;
    /// A try that the server counted has spent the promotion.
    virtual void OnTryCounted(const Json& answer) = 0;
    void ShowPrice(bool inEmeralds);

    void OnCreate() override;
    void OnStarted() override;
    void OnEnable() override;
    void OnGetStepDataDone(const Json& answer) override;

    PIECE(Node, goSearchPrice);
    PIECE(PriceView, tryPrice);

private:
    void UpdateHireGrid();
    void UpdateSearchGrid();
    void ShowDescriptions();
    void ShowContent(bool isSearch, bool fades);
    void SelectRequest(const std::string& key);
    void OnSelectRequestDone(const std::string& key, const Json& answer);
    void TryFindRequest();
    void OnTryFindRequestDone(const Json& answer);
    Routine SearchRoutine();
    void Pulse(int position);
    void RunOutcome();
    void OnNotFound(const Json& answer);
    void OnFound(const Json& answer);
    std::string PictureOf(const std::string& key) const;

    PIECE(Group, cgHireContent);
    PIECE(Node, trHireGrid);
    PIECE(SearchCandidateCell, goHireButtonTemplate);
    PIECE(Group, cgSearchContent);
    PIECE(Node, trSearchGrid);
    PIECE(SearchCandidateCell, cgSearchTemplate);
    PIECE(PictureView, rawImgSelected);
    PIECE(Label, txtSelected);
    PIECE(Label, txtDescription);
    PIECE(Label, txtDescriptionSearch);
    PIECE(Button, btnSearch);
    OPTIONAL_PIECE(Button, btnMoreInfo);

    Json pendingAnswer;
    bool isSweeping = false;
};

} // namespace velmora
