/*
 * Turns a traced outline into levels that tell how far each texel lies from it. The tracing calls
 * share the pen and cut lines and curves into short edges; a contour has to end where it began,
 * since nothing here closes it. Levels then lets the edges on the outer border lower the distances
 * around them, and takes the sign from winding numbers. The rows point into the edge list, so no
 * edge may be added while they are in use.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace velmora {
namespace {

// In texels.
constexpr float kCurveTolerance = 0.04f;
constexpr float kLongestEdge = 8;
constexpr float kProbeDistance = 0.05f;

/// Where an edge crosses a horizontal line, and whether it goes up (1), down (-1) or misses it (0).
std::pair<float, int> Crossing(Vec2 from, Vec2 to, float y) {
    // An end exactly on the line counts as below it, so a corner shared by two edges is not
    // counted twice. Level edges leave here too, before the division by their height of zero.
    if ((from.y <= y) == (to.y <= y)) return {0, 0};
    return {from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1};
}

} // namespace

DistanceField::DistanceField(int columns, int rows, float reach) : width(columns), height(rows), spread(reach) {}

void DistanceField::LineTo(Vec2 end) {
    // Short edges, so that the part of a line that runs inside another contour can be left out.
    const Vec2 start = pen;
    // A line of 20 texels gives ceil(20 / 8) = 3 edges, and one without length gives none.
    const float steps = std::ceil(Distance(start, end) / kLongestEdge);
    for (float step = 1; step <= steps; ++step) {
        const Vec2 next = Lerp(start, end, step / steps);
        edges.push_back({std::exchange(pen, next), next});
    }
}

// A cubic draws the same curve when its control points lie two thirds of the way from each end to
// the single one.
void DistanceField::QuadraticTo(Vec2 control, Vec2 end) {
    CubicTo(Lerp(pen, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end);
}

void DistanceField::CubicTo(Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = pen;
    // The chords of n steps stray from the curve by at most 0.75 * bend / n², so a bend of 3
    // texels takes ceil(sqrt(56.25)) = 8 steps.
    const float bend = std::max((start - first * 2 + second).Length(), (first - second * 2 + end).Length());
    const float steps = std::max(std::ceil(std::sqrt(0.75f * bend / kCurveTolerance)), 1.0f);
    for (float step = 1; step <= steps; ++step) {
        const float t = step / steps;
        const Vec2 middle = Lerp(first, second, t);
        LineTo(Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, end, t), t), t));
    }
}

std::vector<uint8_t> DistanceField::Levels() const {
    const Rows rows = EdgesByRow();
    std::vector<float> squaredDistances(static_cast<size_t>(width) * height, spread * spread);
    for (const Edge& edge : edges) {
        // An edge inside another contour would draw a seam of zero distances through the filled
        // shape.
        if (!IsBuried(edge, rows)) Approach(edge, squaredDistances);
    }
    const std::vector<int> windings = Windings(rows);
    std::vector<uint8_t> levels(squaredDistances.size());
    for (size_t texel = 0; texel < levels.size(); ++texel) {
        // Halfway to the spread on the inner side, depth is 0.5 and the level 191; depths of -1
        // and 1 give 0 and 255.
        const float depth = std::sqrt(squaredDistances[texel]) / spread * (windings[texel] != 0 ? 1.0f : -1.0f);
        // A level is never below zero, so this rounds as `lround` does, without a call into the library.
        levels[texel] = static_cast<uint8_t>(static_cast<double>(127.5f + 127.5f * depth) + 0.5);
    }
    return levels;
}

DistanceField::Rows DistanceField::EdgesByRow() const {
    Rows rows(height);
    for (const Edge& edge : edges) {
        const auto row = [this](float y) { return std::clamp(static_cast<int>(std::floor(y)), 0, height - 1); };
        const int last = row(std::max(edge.from.y, edge.to.y));
        for (int index = row(std::min(edge.from.y, edge.to.y)); index <= last; ++index) rows[index].push_back(&edge);
    }
    return rows;
}

std::vector<int> DistanceField::Windings(const Rows& rows) const {
    std::vector<int> windings(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const auto texels = windings.begin() + static_cast<std::ptrdiff_t>(row) * width;
        // The result runs from the top and the lists from the bottom: of 4 rows, row 0 reads list
        // 3 at height 3.5.
        for (const Edge* edge : rows[height - 1 - row]) {
            const auto [x, direction] = Crossing(edge->from, edge->to, static_cast<float>(height - row) - 0.5f);
            // Marks the first texel whose centre is not left of the crossing: 2.3 gives column 2,
            // centred at 2.5. The running sum then carries the change to the texels on its right.
            if (direction != 0) texels[std::clamp(static_cast<int>(std::ceil(x - 0.5f)), 0, width - 1)] += direction;
        }
        std::partial_sum(texels, texels + width, texels);
    }
    return windings;
}

int DistanceField::WindingAt(Vec2 point, const Rows& rows) const {
    int winding = 0;
    const auto count = [&](const Edge& edge) {
        const auto [x, direction] = Crossing(edge.from, edge.to, point.y);
        if (x <= point.x) winding += direction;
    };
    if (const float row = std::floor(point.y); row >= 0 && row < static_cast<float>(height)) {
        for (const Edge* edge : rows[static_cast<size_t>(row)]) count(*edge);
    } else {
        // Probes beyond the top or bottom row have no list, so they try every edge.
        for (const Edge& edge : edges) count(edge);
    }
    return winding;
}

// Probes both sides of the edge near each of its ends, and calls it buried only if all four points
// are inside. A border edge has an outer side, where the winding is zero.
bool DistanceField::IsBuried(const Edge& edge, const Rows& rows) const {
    const Vec2 along = edge.to - edge.from;
    const Vec2 aside = Vec2{-along.y, along.x}.Normalized() * kProbeDistance;
    return std::ranges::all_of(std::array{0.1f, 0.9f}, [&](float part) {
        const Vec2 point = Lerp(edge.from, edge.to, part);
        return WindingAt(point + aside, rows) != 0 && WindingAt(point - aside, rows) != 0;
    });
}

void DistanceField::Approach(const Edge& edge, std::vector<float>& squaredDistances) const {
    const auto range = [this](float a, float b, int limit) {
        // Texels farther off than the spread cannot get closer than their starting value. With a
        // spread of 10, an edge from 12.4 to 15 visits columns 2 to 25.
        return std::pair(std::max(static_cast<int>(std::min(a, b) - spread), 0),
                         std::min(static_cast<int>(std::max(a, b) + spread) + 1, limit));
    };
    const auto [left, right] = range(edge.from.x, edge.to.x, width);
    const auto [bottom, top] = range(edge.from.y, edge.to.y, height);
    const Vec2 along = edge.to - edge.from;
    // Keeps the projection below finite for an edge whose ends coincide.
    const float squaredLength = std::max(along.x * along.x + along.y * along.y, 1e-9f);
    for (int y = bottom; y < top; ++y) {
        float* row = &squaredDistances[static_cast<size_t>(height - 1 - y) * width];
        const float offsetY = static_cast<float>(y) + 0.5f - edge.from.y;
        for (int x = left; x < right; ++x) {
            const float offsetX = static_cast<float>(x) + 0.5f - edge.from.x;
            const float projected = (offsetX * along.x + offsetY * along.y) / squaredLength;
            const float part = projected < 0 ? 0 : projected > 1 ? 1 : projected;
            const float gapX = offsetX - along.x * part;
            const float gapY = offsetY - along.y * part;
            const float squared = gapX * gapX + gapY * gapY;
            row[x] = std::min(row[x], squared);
        }
    }
}

} // namespace velmora
