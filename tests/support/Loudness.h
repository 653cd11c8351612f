// Measuring sound that nobody can listen to. Samples are interleaved stereo at the mixer's rate, 1 at full scale.
#pragma once

#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace engine
{

using Samples = std::span<const float>;

inline constexpr int kStereo = 2;

inline std::size_t SamplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * Mixer::kSampleRate)) * kStereo;
}

// Silence is -120 dB.
inline double Decibels(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1e-6));
}

inline float PeakOf(Samples samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The root mean square in decibels.
inline double LevelOf(Samples samples)
{
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

// The level of each whole stretch of that length.
inline std::vector<double> LevelsOf(Samples samples, double seconds)
{
    std::vector<double> levels;
    for (const std::size_t size = SamplesIn(seconds); samples.size() >= size; samples = samples.subspan(size))
        levels.push_back(LevelOf(samples.first(size)));
    return levels;
}

} // namespace engine
