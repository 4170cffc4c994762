/*
 * Fills one row of the ladder from a free and a premium record, then moves it from closed to open
 * as the season keys grow. Populate hands the records to the two chest views first and reads the
 * row's state back from them. UpdateView can then open the row, which redraws the circles and
 * passes the reached state on to the chests.
 */
#include "events/seasons/chests/FashionSeasonsChestRow.h"

#include <utility>

#include "events/seasons/FashionSeasonsController.h"
#include "events/seasons/chests/ChestArt.h"

namespace velmora {

REGISTER_COMPONENT(FashionSeasonsChestRow);

void FashionSeasonsChestRow::Populate(const ChestData& freeChestData, const ChestData& premiumChestData, int rowIndex) {
    freeChest->Populate(freeChestData);
    premiumChest->Populate(premiumChestData);
    isBonusRow = freeChestData.isBonusChest && premiumChestData.isBonusChest;
    // Needs isBonusRow already set, since it picks the circle: a bonus row shows purple even when
    // open.
    SetRowClosed(freeChest->IsClosed());
    requiredKeys = float(freeChestData.requiredKeys);

    SetArt(rowIndex);

    goSeparator->SetActive(rowIndex != 0);
    goBonusInfo->SetActive(isBonusRow);
    goLevelCircles->SetActive(!isBonusRow);
    txtState->SetActive(!isBonusRow);
    if (isBonusRow) {
        // The bonus row stands out at twice the height, its separator still at its top; the list sets its width.
        const Vec2 size = node->SizeDelta();
        node->SetSizeDelta({size.x, size.y * bonusRowScale});
        goSeparator->SetLocalPosition(goSeparator->LocalPosition() - Vec2{0, size.y / 2});
    } else {
        txtState->SetText(std::to_string(rowIndex + 1));
    }
}

void FashionSeasonsChestRow::SetArt(int rowIndex) {
    // The exchange stores the new place and compares the old one. artRow starts at -1, so row 0
    // still gets its pictures.
    if (std::exchange(artRow, rowIndex) == rowIndex) return;
    freeChest->SetSprites(ChestArt::Free(rowIndex));
    premiumChest->SetSprites(ChestArt::Premium(rowIndex));
}

void FashionSeasonsChestRow::SetRowClosed(bool value) {
    isRowClosed = value;
    // Clears the yellow mark on each change, so ChangeToYellowCircle has to come after this call.
    goYellowCircle->SetActive(false);
    goPinkCircle->SetActive(!value && !isBonusRow);
    goPurpleCircle->SetActive(value || isBonusRow);
    txtState->SetColor(value ? notCompletedStateTextColor : Color::White());
    txtState->SetShadowColor(Color::Clear());
}

void FashionSeasonsChestRow::UpdateView(float seasonKeys) {
    // Keys equal to the requirement are enough: with 10 required, 9 does nothing and 10 opens the
    // row. An open row returns early.
    if (seasonKeys < requiredKeys || !isRowClosed) return;
    SetRowClosed(false);
    freeChest->SetReached(true);
    const FashionSeasonsController* panel = FashionSeasonsController::instance;
    if (panel && panel->IsPremiumBought()) premiumChest->SetReached(true);
}

void FashionSeasonsChestRow::ChangeToYellowCircle() {
    goYellowCircle->SetActive(true);
    txtState->SetColor(nextLevelStateTextColor);
    txtState->SetShadowColor(stateShadowColor);
}

void FashionSeasonsChestRow::StartChestAnimations() {
    freeChest->StartAnimations();
    premiumChest->StartAnimations();
}

void FashionSeasonsChestRow::StopChestAnimations() {
    freeChest->StopAnimations();
    premiumChest->StopAnimations();
}

} // namespace velmora
