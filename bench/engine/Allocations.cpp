/*
 * Replaces the global operator new and delete with malloc and free, and counts the requests of
 * each thread separately.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace
{

thread_local std::size_t gAllocations = 0;

} // namespace

std::size_t engine::AllocationCount()
{
    return gAllocations;
}

void* operator new(std::size_t size)
{
    ++gAllocations;
    // malloc(0) may return null, which would pass for a failure here.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
