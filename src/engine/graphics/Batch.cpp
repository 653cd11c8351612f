/*
 * Reorders a frame's runs of quads so that runs on one sheet become neighbours and merge into one
 * draw call, while overlapping quads keep their drawing order. Begin empties the batch, AddQuad
 * fills it, Finish corrects texture coordinates, assigns layers, sorts and merges, and Submit
 * draws what is left. Layers and ranks serve only as sort keys. Vertices move along with their
 * runs, because a merged run has to be one unbroken stretch of them.
 */
#include "engine/graphics/Batch.h"

#include <glm/common.hpp>

#include <algorithm>
#include <span>

namespace engine
{
namespace
{

// How many earlier runs a run is tested against. Those before count as overlapping it, which keeps a frame of
// thousands of runs cheap at the price of a few draw calls.
constexpr std::size_t kLookBack = 256;
// Rounding and filtering may colour a pixel beyond a quad's corners.
constexpr float kBleed = 1;

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x + kBleed && b.min.x < a.max.x + kBleed && a.min.y < b.max.y + kBleed &&
           b.min.y < a.max.y + kBleed;
}

} // namespace

void Batch::Begin(Vec2 targetSize)
{
    mTargetSize = targetSize;
    mRuns.clear();
    // The vertices themselves stay allocated from frame to frame; this count alone says how many
    // are in use.
    mVertexCount = 0;
}

void Batch::Finish()
{
    FitToGrownSheets();
    AssignLayers();
    Sort();

    // Sorting has made neighbouring runs contiguous in the vertices, so a merge only adds up
    // counts. Only sheets are compared, so one draw call may span several orders and layers.
    std::size_t kept = 0;
    for (const Run& run : mRuns)
    {
        if (kept > 0 && mRuns[kept - 1].sheet == run.sheet)
            mRuns[kept - 1].count += run.count;
        else
            mRuns[kept++] = run;
    }
    mRuns.resize(kept);
}

void Batch::FitToGrownSheets()
{
    for (Run& run : mRuns)
    {
        if (run.texels == run.sheet->size)
            continue;
        // A sheet that grew from 512 to 1024 texels gives 0.5, so a coordinate of 0.8 becomes 0.4
        // and still meets texel 409.6.
        const Vec2 shrink = Vec2(run.texels) / Vec2(run.sheet->size);
        for (DeviceVertex& vertex : std::span(&mVertices[run.first], run.count))
            vertex.uv *= shrink;
        run.texels = run.sheet->size;
    }
}

Rect Batch::BoundsOf(const Run& run) const
{
    Rect bounds{mVertices[run.first].position, mVertices[run.first].position};
    for (const DeviceVertex& vertex : std::span(&mVertices[run.first], run.count))
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

// For sheets A, B, A, each run overlapping the one before, the layers are 0, 1, 2 and nothing
// merges. If the last run overlaps neither, it gets layer 0 and joins the first.
void Batch::AssignLayers()
{
    mRanks.clear();
    for (Run& run : mRuns)
        run.rank = RankOf(run.sheet);
    // With one sheet there is nothing to gain.
    if (mRanks.size() < 2)
        return;

    mFloors.clear();
    for (std::size_t i = 0; i < mRuns.size(); ++i)
    {
        Run& run = mRuns[i];
        run.bounds = BoundsOf(run);
        // Run 257 is the first that no longer tests run 0, so run 0 raises the floor of its order
        // to one above its own layer.
        if (i > kLookBack)
        {
            const Run& gone = mRuns[i - kLookBack - 1];
            int& floor = FloorOf(gone.order);
            floor = std::max(floor, gone.layer + 1);
        }
        run.layer = FloorOf(run.order);
        for (std::size_t j = i > kLookBack ? i - kLookBack : 0; j < i; ++j)
        {
            const Run& earlier = mRuns[j];
            if (earlier.order == run.order && Overlap(earlier.bounds, run.bounds))
                run.layer = std::max(run.layer, earlier.layer + (earlier.sheet == run.sheet ? 0 : 1));
        }
    }
}

// An order not met before starts at layer 0. The reference holds only until another order is
// added, which may move the vector.
int& Batch::FloorOf(int order)
{
    const auto found = std::ranges::find(mFloors, order, &Floor::order);
    return found != mFloors.end() ? found->layer : mFloors.emplace_back(order, 0).layer;
}

int Batch::RankOf(const Sheet* sheet)
{
    const auto found = std::ranges::find(mRanks, sheet);
    if (found != mRanks.end())
        return static_cast<int>(found - mRanks.begin());
    mRanks.push_back(sheet);
    return static_cast<int>(mRanks.size()) - 1;
}

void Batch::Sort()
{
    const auto key = [](const Run& run) { return std::tuple(run.order, run.layer, run.rank, run.first); };
    if (std::ranges::is_sorted(mRuns, {}, key))
        return;
    // A stable sort would allocate; the runs' first vertices keep equal keys in drawing order.
    std::ranges::sort(mRuns, {}, key);
    // Sized like the whole of mVertices, not just the part in use, so that after the swap AddQuad
    // finds as much room as before.
    mSorted.resize(mVertices.size());
    std::size_t next = 0;
    for (Run& run : mRuns)
    {
        std::copy_n(&mVertices[run.first], run.count, &mSorted[next]);
        run.first = next;
        next += run.count;
    }
    mVertices.swap(mSorted);
}

void Batch::Submit(SheetCache& cache) const
{
    for (const Run& run : mRuns)
    {
        cache.MarkUsed(*run.sheet);
        cache.GetDevice().DrawQuads(run.sheet->texture.get(), {&mVertices[run.first], run.count});
    }
}

} // namespace engine
