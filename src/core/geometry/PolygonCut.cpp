#include "core/geometry/PolygonCut.h"

#include "core/geometry/Geometry.h"
#include "core/geometry/Plane.h"

#include <algorithm>
#include <deque>

namespace larkspur::KavoUtils
{

using namespace plane;

namespace
{

constexpr int kLeft = 1;
constexpr int kRight = -1;

// A corner in a ring of them.
struct PolygonCutPoint
{
    Vec2 pos{0};
    Vec2 invPos{0}; // in the frame of the cut; zero for the corners that the cut makes
    PolygonCutPoint* next = nullptr;
};

// Where an edge passes from one side of the line to the other. A corner on the line counts as on its right.
struct Crossing
{
    PolygonCutPoint* edgeStart;
    double x;
    // How x grows to the left of the line. It orders the two edges of a corner that only touches the line.
    double lean;
};

// Those that the segment passes right through, in pairs of entry and exit.
std::vector<Crossing> FindCrossings(std::deque<PolygonCutPoint>& corners, float length)
{
    std::vector<Crossing> crossings;
    bool startsInside = false;
    for (PolygonCutPoint& corner : corners)
    {
        glm::dvec2 right = corner.invPos;
        glm::dvec2 left = corner.next->invPos;
        if ((right.y > 0) == (left.y > 0))
            continue;
        if (right.y > 0)
            std::swap(right, left);

        const double lean = (left.x - right.x) / (left.y - right.y);
        const double x = right.x - right.y * lean;
        if (x <= 0)
            startsInside = !startsInside;
        else if (x < length)
            crossings.push_back({&corner, x, lean});
    }

    std::ranges::stable_sort(crossings, {}, [](const Crossing& at) { return std::pair(at.x, at.lean); });
    if (startsInside && !crossings.empty())
        crossings.erase(crossings.begin());
    if (crossings.size() % 2 == 1)
        crossings.pop_back();
    return crossings;
}

bool HasPolygonCutPointInList(const PolygonCutPoint* point, const std::vector<const PolygonCutPoint*>& rings)
{
    return std::ranges::any_of(rings, [point](const PolygonCutPoint* first) {
        const PolygonCutPoint* corner = first->next;
        while (corner != point && corner != first)
            corner = corner->next;
        return corner == point;
    });
}

PolygonPointSet CollectRing(const PolygonCutPoint* first)
{
    PolygonPointSet piece;
    const PolygonCutPoint* corner = first;
    do
    {
        piece.Points.push_back(corner->pos);
        if (piece.Side == 0 && corner->invPos.y != 0)
            piece.Side = corner->invPos.y > 0 ? kLeft : kRight;
        corner = corner->next;
    } while (corner != first);
    return piece;
}

} // namespace

std::optional<std::vector<PolygonPointSet>> CutPolygon2D(Vec2 start, Vec2 end, std::span<const Vec2> polygon)
{
    if (polygon.size() < 3)
        return std::nullopt;

    const LineFrame frame(start, end);
    std::deque<PolygonCutPoint> corners; // which grows without moving them
    for (const Vec2 point : polygon)
        corners.push_back({point, frame.Local(point)});
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i].next = &corners[(i + 1) % corners.size()];

    const std::vector<Crossing> crossings = FindCrossings(corners, frame.Local(end).x);
    if (crossings.empty())
        return std::nullopt;

    const auto addCorner = [&](const Crossing& at, PolygonCutPoint* next) {
        return &corners.emplace_back(PolygonCutPoint{.pos = frame.World({at.x, 0}), .next = next});
    };
    std::vector<const PolygonCutPoint*> rings;
    for (std::size_t i = 0; i < crossings.size(); i += 2)
    {
        // Each of the two edges now turns along the cut and goes on as the rest of the other.
        const Crossing& entry = crossings[i];
        const Crossing& exit = crossings[i + 1];
        PolygonCutPoint* afterEntry = addCorner(entry, entry.edgeStart->next);
        entry.edgeStart->next = addCorner(entry, addCorner(exit, exit.edgeStart->next));
        exit.edgeStart->next = addCorner(exit, afterEntry);

        for (const PolygonCutPoint* corner : {afterEntry, entry.edgeStart->next})
            if (!HasPolygonCutPointInList(corner, rings))
                rings.push_back(corner);
    }

    std::vector<PolygonPointSet> pieces;
    std::ranges::transform(rings, std::back_inserter(pieces), CollectRing);
    return pieces;
}

std::optional<std::vector<PolygonPointSet>> CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea,
                                                         std::span<const Vec2> polygon)
{
    std::vector<PolygonPointSet> kept;
    for (const int side : {kLeft, kRight})
    {
        const Vec2 shift = LeftOffset(start, end, cutLineWidth) * static_cast<float>(side);
        std::optional<std::vector<PolygonPointSet>> pieces = CutPolygon2D(start + shift, end + shift, polygon);
        if (!pieces)
            return std::nullopt;
        for (PolygonPointSet& piece : *pieces)
            if (piece.Side == side && CalcPolygonArea2D(piece.Points) > minArea)
                kept.push_back(std::move(piece));
    }
    return kept;
}

} // namespace larkspur::KavoUtils
