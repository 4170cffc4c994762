#pragma once

#include "party/stores/PartyStore.h"

namespace velmora {

/// The store of a wedding's bridesmaid task: clothes for her lady, at the task's discount. The wedding is
/// `PartyHandOver.PartyStoreBridesmaids.PartyId`; the task's progress is the server's.
class PartyStoreBridesmaids : public PartyStore {
public:
    static constexpr char TaskId[] = "4";

    /// The task's percentage off; -1 until the task has said.
    int discount = -1;

private:
    void OnCreate() override;
    void OnStarted() override;

    void RequestPage(int page) override;
    ListPage<ItemPtr> OnTaskData(const Json& answer, int page);
    void ShowDiscount(bool isGiven);
    void OnBackButtonClick() override;

    PIECE(Node, goDiscountContainer);
    PIECE(Label, txtDiscountAmount);

    std::string cartType;
};

} // namespace velmora
