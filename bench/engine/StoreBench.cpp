#include "engine/storage/Store.h"
#include "harness/Driver.h"

#include <benchmark/benchmark.h>

namespace engine
{
namespace
{

// A frame that changes three saved values, with the automatic checkpoints spread over the frames.
void StoreCommit(benchmark::State& state)
{
    const TemporaryFolder folder;
    const Engine engine({.dataDir = folder.Path()});
    int value = 0;
    for ([[maybe_unused]] auto frame : state)
    {
        for (const char* key : {"gold", "level", "lives"})
            Store::SetInt(key, ++value);
        Store::EndFrame();
    }
}
BENCHMARK(StoreCommit)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
