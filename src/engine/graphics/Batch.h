// Collects a frame's quads, puts them in sorting order and joins quads on one sheet into one draw call. Within a
// sorting order a quad may go out before earlier ones that it does not overlap, so that what is drawn over what stays.
#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/SheetCache.h"

namespace engine
{

class Batch
{
public:
    // Vertices that follow each other and show one sheet.
    struct Run
    {
        int order;
        std::size_t first;
        std::size_t count;
        Sheet* sheet;
        // The sheet's size when the texture coordinates were worked out.
        glm::ivec2 texels;
        // The target pixels that its quads lie in, once the batch is finished.
        Rect bounds;
        // Runs go out layer by layer; one lies above every earlier run that it overlaps on another sheet.
        int layer = 0;
        // Where its sheet first appears among the runs: within a layer, sheets go out in that order.
        int rank = 0;
    };

    void Begin(Vec2 targetSize);
    // Target pixels count from the lower left.
    Vec2 TargetSize() const { return mTargetSize; }
    // The sheet of the last quad, if any.
    Sheet* CurrentSheet() const { return mRuns.empty() ? nullptr : mRuns.back().sheet; }

    // Room for the four vertices of a quad. Texture coordinates go from 0 to 1 over the sheet as it is now; Finish
    // corrects them for a sheet that grows later in the frame.
    DeviceVertex* AddQuad(Sheet& sheet, int order)
    {
        if (mRuns.empty() || mRuns.back().sheet != &sheet || mRuns.back().order != order ||
            mRuns.back().texels != sheet.size)
            mRuns.push_back({order, mVertexCount, 0, &sheet, sheet.size});
        if (mVertexCount == mVertices.size())
            mVertices.resize(2 * mVertexCount + 4);
        mRuns.back().count += 4;
        mVertexCount += 4;
        return &mVertices[mVertexCount - 4];
    }

    // After this, each run is one draw call.
    void Finish();
    const std::vector<Run>& Runs() const { return mRuns; }
    void Submit(SheetCache& cache) const;

private:
    // The highest layer that a sorting order has put out of reach of the overlap test.
    struct Floor
    {
        int order;
        int layer;
    };

    void FitToGrownSheets();
    Rect BoundsOf(const Run& run) const;
    void AssignLayers();
    int& FloorOf(int order);
    int RankOf(const Sheet* sheet);
    void Sort();

    Vec2 mTargetSize{0};
    std::vector<Run> mRuns;
    std::vector<DeviceVertex> mVertices;
    std::vector<DeviceVertex> mSorted;
    std::vector<Floor> mFloors;
    std::vector<const Sheet*> mRanks;
    std::size_t mVertexCount = 0;
};

} // namespace engine
