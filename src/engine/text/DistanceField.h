#pragma once

#include <cstdint>
#include <vector>

#include "base/Geometry.h"

namespace velmora {

/// The signed distance of every texel of a grid to a closed outline, which is traced into it edge by edge.
class DistanceField {
public:
    /// Coordinates are texels from the bottom left corner. Distances saturate at `spread` texels.
    DistanceField(int width, int height, float spread);

    void MoveTo(Vec2 point) { pen = point; }
    void LineTo(Vec2 end);
    void QuadraticTo(Vec2 control, Vec2 end);
    void CubicTo(Vec2 first, Vec2 second, Vec2 end);

    /// Rows from the top; 128 is on the outline, and more is inside. Contours may overlap.
    std::vector<uint8_t> Levels() const;

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// The edges that reach into each row of texels, counted from the bottom, since a row is crossed by few of them.
    using Rows = std::vector<std::vector<const Edge*>>;

    Rows EdgesByRow() const;
    std::vector<int> Windings(const Rows& rows) const;
    int WindingAt(Vec2 point, const Rows& rows) const;
    bool IsBuried(const Edge& edge, const Rows& rows) const;
    void Approach(const Edge& edge, std::vector<float>& squaredDistances) const;

    int width;
    int height;
    float spread;
    Vec2 pen;
    std::vector<Edge> edges;
};

} // namespace velmora
