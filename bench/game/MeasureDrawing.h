// What the drawing benchmarks share.
#pragma once

#include "engine/graphics/Screen.h"

#include <benchmark/benchmark.h>

namespace larkspur
{

// Draws the screen as it stands, once to read the pictures that it shows and then again and again, and counts the draw
// calls of a frame.
inline void MeasureDrawing(benchmark::State& state)
{
    engine::Screen::Capture();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Screen::Capture());
    state.counters["draw_calls"] = engine::Screen::DrawCalls();
}

} // namespace larkspur
