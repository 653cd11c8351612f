#include "engine/graphics/Batch.h"

#include <algorithm>

namespace engine
{

void Batch::Begin(Vec2 targetSize)
{
    mTargetSize = targetSize;
    mRuns.clear();
    mVertexCount = 0;
}

void Batch::Finish()
{
    if (!std::ranges::is_sorted(mRuns, {}, &Run::order))
    {
        // A stable sort would allocate.
        std::ranges::sort(mRuns, {}, [](const Run& run) { return std::pair(run.order, run.first); });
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

void Batch::Submit(SheetCache& cache) const
{
    for (const Run& run : mRuns)
    {
        cache.MarkUsed(*run.sheet);
        cache.GetDevice().DrawQuads(run.sheet->texture.get(), {&mVertices[run.first], run.count});
    }
}

} // namespace engine
