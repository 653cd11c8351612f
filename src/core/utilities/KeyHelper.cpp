/*
 * Reads and writes the saved key count, cutting it to the limit on each write.
 */
#include "core/utilities/KeyHelper.h"

#include "engine/storage/Store.h"

#include <algorithm>

namespace larkspur::KeyHelper
{
namespace
{

constexpr std::string_view kCountKey = "BoxKeyCount";
constexpr int kMostKeys = 3;

} // namespace

int GetCount()
{
    return engine::Store::GetInt(kCountKey);
}

void SetCount(int count)
{
    engine::Store::SetInt(kCountKey, std::min(count, kMostKeys));
    engine::Store::Save();
}

void AddCount()
{
    // Limiting the count before adding keeps a huge saved number from overflowing, and SetCount
    // cuts a 4 back to 3.
    SetCount(std::min(GetCount(), kMostKeys) + 1);
}

} // namespace larkspur::KeyHelper
