/*
 * Decodes the video stream of an MP4 file with FFmpeg and hands out its pictures as RGBA pixels.
 * EngineOpenVideo builds a decoder and gives it to the caller only if Load succeeds. After that,
 * Advance decodes the next picture into mPicture and moves the clock mPictureEnd on, and
 * CopyPicture crops and scales that picture into the caller's buffer, so a successful Advance has
 * to come first. Rewind seeks back to the start and sets the clock to zero.
 */
#include "engine/video/VideoDecoder.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <string>

namespace engine
{
namespace
{

// The file comes from the network: bound what it can make us allocate, and how fast it can make us decode.
constexpr std::int64_t kMaxPixels = 4096 * 2304;
constexpr double kShortestPictureSeconds = 1.0 / 120;
constexpr double kUsualPictureSeconds = 1.0 / 30;
constexpr int kBytesPerPixel = 4;

struct Releaser
{
    // FFmpeg's free functions take the address of a pointer in order to null it. The address of
    // this by-value copy is enough, because unique_ptr does not use the pointer again after its
    // deleter.
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Releaser>;

// Naming the demuxer and the protocol keeps a playlist in disguise from opening other files or addresses.
Owned<AVFormatContext> OpenMp4(const std::string& file)
{
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* format = nullptr;
    // The "file:" prefix fixes the protocol even when the name contains a colon. On failure FFmpeg
    // leaves `format` null, so the result is an empty Owned, which Load tests.
    avformat_open_input(&format, ("file:" + file).c_str(), av_find_input_format("mp4"), &options);
    av_dict_free(&options);
    return Owned<AVFormatContext>(format);
}

// Trims the picture evenly on two sides, to the proportions of width x height.
void CropToShape(AVFrame& picture, int width, int height)
{
    // Gives the trim for one side: half the surplus, rounded down to an even number because video
    // often stores colour at half resolution. 1920x1080 into a square wants a width of 1080, so
    // 840 / 4 * 2 = 420 go from each side. The height then wants 1920, is clamped to 1080 and
    // loses nothing.
    const auto surplus = [](int length, std::int64_t wanted) {
        return static_cast<std::size_t>(length - std::clamp<std::int64_t>(wanted, 1, length)) / 4 * 2;
    };
    picture.crop_left = picture.crop_right = surplus(picture.width, std::int64_t{picture.height} * width / height);
    picture.crop_top = picture.crop_bottom = surplus(picture.height, std::int64_t{picture.width} * height / width);
    // This only moves the data pointers and shrinks the size. The flag accepts unaligned pointers,
    // so the left trim is applied in full.
    av_frame_apply_cropping(&picture, AV_FRAME_CROP_UNALIGNED);
}

class FfmpegDecoder final : public VideoDecoder
{
public:
    bool Load(const std::string& file)
    {
        mFormat = OpenMp4(file);
        if (!mFormat)
            return false;

        const AVCodec* codec = nullptr;
        // A stream for which FFmpeg has no decoder gives a negative index too, just like a file
        // without video.
        const int index = av_find_best_stream(mFormat.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (index < 0)
            return false;

        mStream = mFormat->streams[index];
        mCodec.reset(avcodec_alloc_context3(codec));
        mCodec->max_pixels = kMaxPixels;
        return avcodec_parameters_to_context(mCodec.get(), mStream->codecpar) >= 0 &&
               avcodec_open2(mCodec.get(), codec, nullptr) >= 0;
    }

    bool Advance() override
    {
        int result = 0;
        // EAGAIN means that the codec needs another packet first. Once the file has ended and the
        // held-back pictures are out, the result is AVERROR_EOF, and Advance returns false.
        while ((result = avcodec_receive_frame(mCodec.get(), mPicture.get())) == AVERROR(EAGAIN))
            Feed();
        if (result < 0)
            return false;

        const double seconds = static_cast<double>(mPicture->pkt_duration) * av_q2d(mStream->time_base);
        // The clock adds up durations instead of reading timestamps. 512 ticks of 1/15360 s add
        // 0.033 s, a claimed 0.001 s is raised to 1/120 s, and a duration of 0, meaning unknown,
        // counts as 1/30 s.
        mPictureEnd += seconds > 0 ? std::max(seconds, kShortestPictureSeconds) : kUsualPictureSeconds;
        return true;
    }

    double PictureEnd() const override { return mPictureEnd; }

    bool CopyPicture(std::span<std::byte> pixels, int width, int height) override
    {
        // The clone refers to the same pixels but has its own size and crop fields, so mPicture
        // stays whole and can be copied again in another shape.
        const Owned<AVFrame> source(av_frame_clone(mPicture.get()));
        if (!source || width < 1 || height < 1)
            return false;

        CropToShape(*source, width, height);
        // FFmpeg reuses the old context if the sizes and formats match, and otherwise frees it and
        // makes a new one. Ownership therefore goes out with release() and comes back through
        // reset().
        mScaler.reset(sws_getCachedContext(mScaler.release(), source->width, source->height,
                                           static_cast<AVPixelFormat>(source->format), width, height, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler may write past the end of a row, so it gets a padded frame of its own.
        const Owned<AVFrame> scaled(av_frame_alloc());
        if (!mScaler || sws_scale_frame(mScaler.get(), scaled.get(), source.get()) < 0)
            return false;
        if (std::ssize(pixels) < std::int64_t{width} * height * kBytesPerPixel)
            return false;

        const int rowBytes = width * kBytesPerPixel;
        // The scaled rows lie linesize[0] bytes apart, padding included, while the caller's rows
        // are packed: 400 bytes each at a width of 100.
        av_image_copy_plane(reinterpret_cast<std::uint8_t*>(pixels.data()), rowBytes, scaled->data[0],
                            scaled->linesize[0], rowBytes, height);
        return true;
    }

    void Rewind() override
    {
        av_seek_frame(mFormat.get(), mStream->index, 0, AVSEEK_FLAG_BACKWARD);
        // Drops the pictures from before the seek and ends the drained state, in which the codec
        // would accept no more packets.
        avcodec_flush_buffers(mCodec.get());
        mPictureEnd = 0;
    }

private:
    // Hands the codec the file's next packet; at the end, asks for the pictures that it holds back.
    void Feed()
    {
        if (av_read_frame(mFormat.get(), mPacket.get()) < 0)
        {
            avcodec_send_packet(mCodec.get(), nullptr);
            return;
        }
        // Packets of other streams, such as sound, are dropped. Advance then calls Feed again,
        // since the codec still lacks input.
        if (mPacket->stream_index == mStream->index)
            avcodec_send_packet(mCodec.get(), mPacket.get());
        av_packet_unref(mPacket.get());
    }

    Owned<AVFormatContext> mFormat;
    Owned<AVCodecContext> mCodec;
    Owned<AVPacket> mPacket{av_packet_alloc()};
    Owned<AVFrame> mPicture{av_frame_alloc()};
    Owned<SwsContext> mScaler;
    // Points into mFormat, which owns the stream.
    const AVStream* mStream = nullptr;
    double mPictureEnd = 0;
};

} // namespace
} // namespace engine

void EngineOpenVideo(const char* file, std::unique_ptr<engine::VideoDecoder>& decoder)
{
    // The level holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);
    auto opened = std::make_unique<engine::FfmpegDecoder>();
    if (opened->Load(file))
        decoder = std::move(opened);
}
