// Collects a frame's quads, puts them in sorting order and joins neighbours on one sheet into one draw call.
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
    };

    void Begin(Vec2 targetSize);
    // Target pixels count from the lower left.
    Vec2 TargetSize() const { return mTargetSize; }
    // The sheet of the last quad, if any.
    Sheet* CurrentSheet() const { return mRuns.empty() ? nullptr : mRuns.back().sheet; }

    // Room for the four vertices of a quad.
    DeviceVertex* AddQuad(Sheet& sheet, int order)
    {
        if (mRuns.empty() || mRuns.back().sheet != &sheet || mRuns.back().order != order)
            mRuns.push_back({order, mVertexCount, 0, &sheet});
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
    Vec2 mTargetSize{0};
    std::vector<Run> mRuns;
    std::vector<DeviceVertex> mVertices;
    std::vector<DeviceVertex> mSorted;
    std::size_t mVertexCount = 0;
};

} // namespace engine
