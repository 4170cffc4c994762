#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace velmora {

/// Gives its node's grid as many columns as fit or, where the grid grows sideways, as many rows.
class GridLayoutFitter : public Component {
public:
    void CalculateGridSize();

private:
    void OnStarted() override { CalculateGridSize(); }
    void OnRectResized() override { CalculateGridSize(); }
};

/// Gives its node's grid as many columns as fit the width of another node.
class GridMaxColumnsSetter : public Component {
public:
    void CalculateColumnCount();

private:
    void OnStarted() override { CalculateColumnCount(); }

    PIECE(Node, targetTransform);
};

/// Enlarges the cells of its node's grid on a screen that is wider than the reference.
class GridCellsRatioFitter : public Component {
public:
    void Rescale();

private:
    void OnCreate() override { Rescale(); }

    std::optional<Vec2> originalCellSize;
};

} // namespace velmora
