/*
 * Lays the road out as data, then creates its nodes under one parent: backgrounds, tiles,
 * decorations and at last the heroes. tileData and tiles run in parallel, one entry a tile from
 * the start upwards, and the pawn and the scroll look their places up in them. ClearPath has to
 * come before each GeneratePath, which adds to the present height and to both the list of tiles
 * and the count of backgrounds.
 */
#include "events/board_games/heroes/EventHeroesPathController.h"

#include <fmt/format.h>

#include "core/views/ViewUtilities.h"
#include "engine/ui/graphics/Image.h"
#include "events/board_games/heroes/EventHeroesHeroView.h"
#include "events/board_games/heroes/EventHeroesTile.h"

namespace velmora {

REGISTER_COMPONENT(EventHeroesPathController);

void EventHeroesPathController::ClearPath() {
    tiles.clear();
    tileData.clear();
    // CreateTiles uses this as a position among the children, so it must match the emptied parent.
    backgroundsCount = 0;
    while (pathRectTransform->ChildCount() > 0) pathRectTransform->Child(0)->DestroyNow();
    pathRectTransform->SetHeight(0);
    backgroundRectTransform->SetHeight(0);
}

void EventHeroesPathController::GeneratePath(int lastHeroPosIndex, const std::vector<std::pair<int, int>>& heroes) {
    const float tileOffset = tilePrefab->Height();
    EventHeroesRoad::Layout layout =
        EventHeroesRoad::LayTiles(lastHeroPosIndex + 1, numOfTopTiles, availableTilesOnRow, startDirection, tileOffset);
    tileData = std::move(layout.tiles);
    pathRectTransform->SetHeight(pathRectTransform->Height() + layout.height + topPadding);
    // The road's height already includes topPadding: a layout of 1000 with a padding of 240 gives
    // a road of 1240 and a background of 1480.
    backgroundRectTransform->SetHeight(pathRectTransform->Height() + topPadding);
    const float start = -tileOffset / 2;
    // Backgrounds go first, as CreateTiles needs their final count to place the corners.
    GenerateBackgrounds(start);
    CreateTiles();
    GenerateDecorations(start);
    for (const Ref<EventHeroesTile>& tile : tiles)
        if (!tile->isCornerTile) tile->node->SetWidth(tile->node->Width() + 1);
    PopulateHeroes(heroes);
    pathRectTransform->SetActive(false);
    pathRectTransform->SetActive(true);
}

// Sets the bottom piece at start and stacks copies on it while a copy's foot is below until; the
// last may reach past it. With start -50, a bottom of 200, a pattern of 300 and until 1000, copies
// stand at 150, 450 and 750. The pattern needs a height above 0 for the loop to end.
void EventHeroesPathController::Repeat(Node* pattern, Node* bottomPattern, float start, float until, const char* name) {
    Node* bottom = Utilities::AddChild(pathRectTransform, bottomPattern);
    bottom->SetAnchoredPosition({0, start});
    const float above = start + bottomPattern->Height();
    for (int k = 0; above + static_cast<float>(k) * pattern->Height() < until; ++k) {
        Node* copy = Utilities::AddChild(pathRectTransform, pattern);
        copy->SetAnchoredPosition({0, above + static_cast<float>(k) * pattern->Height()});
        copy->name = fmt::format("{}_{}", name, k);
        copy->SetActive(true);
        if (pattern == backgroundPrefab) ++backgroundsCount;
    }
}

void EventHeroesPathController::GenerateBackgrounds(float start) {
    Repeat(backgroundPrefab, bottomBackgroundPrefab, start, pathRectTransform->Height() + backgroundMargin,
           "Background");
}

void EventHeroesPathController::GenerateDecorations(float start) {
    Repeat(decorationPrefab, bottomDecorationPrefab, start, pathRectTransform->Height(), "Decoration");
}

void EventHeroesPathController::CreateTiles() {
    for (const EventHeroesTileData& data : tileData) {
        Node* node = Utilities::AddChild(pathRectTransform, tilePrefab);
        node->SetAnchoredPosition({data.x, data.y});
        node->name = fmt::format("Path Tile {}, {}", data.x, data.y);
        auto* tile = node->Get<EventHeroesTile>();
        tile->PopulateData(data);
        tile->LoadTileImage(straightRoadNormal->GetSprite(), turningRoadNormal->GetSprite());
        node->SetActive(true);
        // Moves corners down to just behind the backgrounds, ahead of the straight tiles. The
        // bottom piece is child 0, so with 3 copies the first corner gets index 4 and the next 5.
        if (tile->isCornerTile) node->SetSiblingIndex(++backgroundsCount);
        tiles.emplace_back(tile);
    }
}

void EventHeroesPathController::PopulateHeroes(const std::vector<std::pair<int, int>>& heroesIndexes) {
    for (const auto& [heroIndex, tileIndex] : heroesIndexes) {
        Node* node = Utilities::AddChild(pathRectTransform, heroPrefab);
        node->SetAnchoredPosition(TilePosition(tileIndex));
        node->Get<EventHeroesHeroView>()->PopulateData(heroIndex);
        node->SetActive(true);
    }
}

// An index outside the road is drawn to its nearest end: with 10 tiles, 12 gives tile 9 and -1
// gives tile 0. An empty road gives the origin.
Vec2 EventHeroesPathController::TilePosition(int index) const {
    if (tileData.empty()) return {};
    const EventHeroesTileData& tile = tileData[std::clamp(index, 0, static_cast<int>(tileData.size()) - 1)];
    return {tile.x, tile.y};
}

// Null only while there are no tiles; otherwise clamped like TilePosition.
Node* EventHeroesPathController::TileAt(int index) const {
    if (tiles.empty()) return nullptr;
    return tiles[std::clamp(index, 0, static_cast<int>(tiles.size()) - 1)]->node;
}

} // namespace velmora
