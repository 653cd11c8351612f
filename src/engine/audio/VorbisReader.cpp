/*
 * Decodes through vorbisfile, which pulls from the open file on demand. A stream is opened and
 * checked before a reader is handed out, so the other methods use it without testing for null. The
 * read position lives in that stream, and each read continues where the last one stopped.
 */
#include "engine/audio/VorbisReader.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine
{

std::unique_ptr<VorbisReader> VorbisReader::Open(const std::string& file)
{
    auto stream = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), stream.get()) != 0)
        return nullptr;

    auto reader = std::make_unique<VorbisReader>();
    reader->mFile = std::move(stream);
    // Nothing past stereo is accepted. The frame count is negative for a stream that cannot seek,
    // so this also refuses files that could not loop.
    if (reader->Channels() > 2 || reader->FrameCount() <= 0)
        return nullptr;
    return reader;
}

VorbisReader::~VorbisReader()
{
    ov_clear(mFile.get());
}

int VorbisReader::Channels() const
{
    return ov_info(mFile.get(), -1)->channels;
}

int VorbisReader::SampleRate() const
{
    return static_cast<int>(ov_info(mFile.get(), -1)->rate);
}

std::int64_t VorbisReader::FrameCount() const
{
    return ov_pcm_total(mFile.get(), -1);
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples, bool loop)
{
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;

    std::size_t written = 0;
    bool justRewound = false;
    while (written < samples.size())
    {
        const auto rest = samples.subspan(written);
        // One call may return far less than was asked for, hence the loop around it.
        const long bytes =
            ov_read(mFile.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()), kBigEndian,
                    sizeof(std::int16_t), kSigned, nullptr);
        if (bytes > 0)
        {
            written += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
            justRewound = false;
            continue;
        }
        // Two rewinds with no samples between them end the loop, which would otherwise spin
        // forever.
        if (!loop || justRewound || ov_pcm_seek(mFile.get(), 0) != 0)
            break;
        justRewound = true;
    }
    return written;
}

} // namespace engine
