#pragma once

#include "events/seasons/chests/FashionSeasonsChestView.h"

namespace velmora {

/// A level of the season's ladder: its free and its premium chest, with the level's mark between them.
class FashionSeasonsChestRow : public Component {
public:
    void Populate(const ChestData& freeChestData, const ChestData& premiumChestData, int rowIndex);
    /// Opens the row once the keys reach it.
    void UpdateView(float seasonKeys);
    /// Marks the level that comes next.
    void ChangeToYellowCircle();
    void StartChestAnimations();
    void StopChestAnimations();
    void SetRowClosed(bool value);
    /// The chests' pictures, which the row's place on the ladder chooses; set once for that place.
    void SetArt(int rowIndex);

    PIECE(FashionSeasonsChestView, freeChest);
    PIECE(FashionSeasonsChestView, premiumChest);
    PIECE(Node, goYellowCircle);
    bool isBonusRow = false;
    bool isRowClosed = false;
    float requiredKeys = 0;
    /// The place whose art the chests show.
    int artRow = -1;

private:
    PIECE(Label, txtState);
    PIECE(Node, goLevelCircles);
    PIECE(Node, goPinkCircle);
    PIECE(Node, goPurpleCircle);
    PIECE(Node, goSeparator);
    PIECE(Node, goBonusInfo);
    PROPERTY(Color, nextLevelStateTextColor, Color::FromBytes(146, 66, 23));
    PROPERTY(Color, notCompletedStateTextColor, Color::FromBytes(88, 36, 105));
    PROPERTY(Color, stateShadowColor, Color::FromBytes(255, 236, 160));
    PROPERTY(float, bonusRowScale, 2);
};

} // namespace velmora
