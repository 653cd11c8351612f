// A real H.264 MP4, made on the spot: half a second of red, then half a second of blue.
#pragma once

#include "engine/base/Files.h"
#include "engine/graphics/Bitmap.h"
#include "harness/Driver.h"

#include <cstdlib>

namespace engine
{

inline std::string MakeSampleVideo(std::string_view container = "mp4")
{
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/sample";
    const std::string command = fmt::format("ffmpeg -v error -nostdin -filter_complex "
                                            "'color=red:90x60:10:0.5[a];color=blue:90x60:10:0.5[b];[a][b]concat' "
                                            "-c:v libx264 -pix_fmt yuv420p -f {} '{}'",
                                            container, file);
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg could not make the sample video");
    return ReadFile(file).value();
}

inline std::string SampleColorOf(Pixel pixel)
{
    if (pixel.a == 255 && pixel.g < 30 && std::abs(pixel.r - pixel.b) > 200)
        return pixel.r > pixel.b ? "red" : "blue";
    return "neither";
}

} // namespace engine
