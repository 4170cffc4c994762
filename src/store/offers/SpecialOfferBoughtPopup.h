#pragma once

#include "notices/server/Notice.h"

namespace velmora {

class Label;
class SpecialOfferRewards;

/// The type of an offer that is won by spending its cost elsewhere. Any other is bought.
constexpr int kSpendingGoalOffer = 1;

/// Lists what a special offer has brought: after its purchase, or as the server's notice that it was won.
class SpecialOfferBoughtPopup : public Notice {
public:
    static constexpr char kTemplate[] = "Prefabs/InformPopups/SpecialOfferBoughtPopup";

    void ShowBought(const std::string& specialOfferId, int type);

private:
    void Fill(const Json& data) override;

    PIECE(Label, txtSecondTitle);
    PIECE(SpecialOfferRewards, rewards);
    int specialOfferType = kSpendingGoalOffer;
};

} // namespace velmora
