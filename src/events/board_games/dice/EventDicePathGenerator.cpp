#include "events/board_games/dice/EventDicePathGenerator.h"

#include <cmath>

#include <fmt/format.h>

#include "core/views/ViewUtilities.h"

namespace velmora {

namespace {

/// How far each background picture reaches into the next.
constexpr float kBackgroundOverlap = 4;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

} // namespace

REGISTER_COMPONENT(EventDicePathGenerator);

std::vector<Vec2> EventDicePathGenerator::TilePositions(int count, float frequency, float topOffset, float sideOffset) {
    std::vector<Vec2> positions;
    float s = 0;
    for (int i = 0; i < count; ++i, s += frequency)
        positions.push_back({std::sin(s * kPi) * sideOffset, s * kPi * topOffset});
    return positions;
}

float EventDicePathGenerator::PathHeight(int count) const {
    return tileFrequency * tilesTopOffset * kPi * static_cast<float>(count) + static_cast<float>(bottomPadding) +
           static_cast<float>(topPadding);
}

void EventDicePathGenerator::ClearPath() {
    backgroundsCount = 0;
    tiles.clear();
    tilePositions.clear();
    while (tilesParent->ChildCount() > 0) tilesParent->Child(tilesParent->ChildCount() - 1)->DestroyNow();
    pathRectTransform->SetHeight(0);
}

void EventDicePathGenerator::GeneratePath() {
    backgroundHeight = tilesTopOffset * kTwoPi;
    // Each picture reaches a little into the next, which is drawn over it: pictures that only touched at a height
    // between pixels would leave a line of the scene between them.
    backgroundPrefab->SetHeight(backgroundHeight + kBackgroundOverlap);
    GenerateTiles(numOfTiles);
}

void EventDicePathGenerator::GenerateTiles(int tilesCount) {
    tilePositions = TilePositions(tilesCount, tileFrequency, tilesTopOffset, tilesSideOffset);
    if (tilesCount == 0) return;
    const float height = pathRectTransform->Height() + PathHeight(tilesCount);
    pathRectTransform->SetHeight(height);
    while (height > backgroundHeight * static_cast<float>(backgroundsCount)) {
        Node* background = Utilities::AddChild(tilesParent, backgroundPrefab);
        background->SetAnchoredPosition({0, backgroundHeight * static_cast<float>(backgroundsCount)});
        background->SetActive(true);
        ++backgroundsCount;
    }
    for (const Vec2 position : tilePositions) CreateTile(position);
}

void EventDicePathGenerator::CreateTile(Vec2 tilePositionInParent) {
    Node* tile = Utilities::AddChild(tilesParent, tilePrefab);
    // The content is laid out from its bottom edge, so the bottom padding lifts the path off it.
    tile->SetAnchoredPosition({tilePositionInParent.x, tilePositionInParent.y + static_cast<float>(bottomPadding)});
    tile->name = fmt::format("Path Tile {}, {}", tilePositionInParent.x, tilePositionInParent.y);
    tile->SetActive(true);
    tiles.push_back(tile);
}

} // namespace velmora
