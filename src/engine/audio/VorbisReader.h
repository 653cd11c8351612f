// Decodes a mono or stereo Ogg Vorbis file into interleaved 16-bit samples.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace engine
{

class VorbisReader
{
public:
    // Null when the file is missing or is not such a file.
    static std::unique_ptr<VorbisReader> Open(const std::string& file);
    ~VorbisReader();

    int Channels() const;
    int SampleRate() const;
    std::int64_t FrameCount() const;

    // Fills `samples` and returns how many it wrote: fewer only at the end of a file that does not loop.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    std::unique_ptr<OggVorbis_File> mFile;
};

} // namespace engine
