// A screen of 200 by 200 pixels, one for each canvas unit, and a few plain sprites.
#pragma once

#include "engine/app/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/LogHook.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

namespace engine
{

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints red as
// #FF0000FF.
inline void PrintTo(const Pixel& pixel, std::ostream* out)
{
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

// The largest difference of the three colours may be 3, which leaves room for rounding; alpha is
// not compared.
MATCHER_P(IsNear, expected, "")
{
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 3;
}

class DrawingTest : public testing::Test
{
protected:
    DrawingTest()
    {
        // The engine already runs here, as members are built before this body. A message that a
        // test expects must be taken out of errors, or the destructor fails the test.
        LogHook().Add(kUnowned, [this](const LogEntry& entry) { errors.push_back(entry.message); });

        Bitmap frame(30, 30, kRed);
        for (int y = 10; y < 20; ++y)
            std::fill_n(&frame.At(10, y), 10, kBlue);
        Bitmap stripes(256, 256, kBlack);
        // The width is a multiple of 4, so this gives upright white lines at x = 0, 4, 8 and so
        // on.
        for (std::size_t i = 0; i < stripes.pixels.size(); i += 4)
            stripes.pixels[i] = kWhite;
        Write("sprites/Test/red.png", Bitmap(40, 40, kRed).EncodePng());
        Write("sprites/Test/corner.png", Bitmap(40, 20, kGreen).EncodePng());
        Write("sprites/Test/frame.png", frame.EncodePng());
        Write("sprites/Test/stripes.png", stripes.EncodePng());
        Write("sprites/Test/damaged.png", "no picture");
        // In the line for corner, 40 by 20 pixels at 2 pixels a unit, 160 pixels from the left,
        // fill x 80 to 100 and the top 10 units of a box of 100 by 100.
        Write("sprites/Test.atlas", "red\t40\t40\t1\t0\t0\t40\t40\t0\t0\t0\t0\n"
                                    "corner\t100\t100\t2\t160\t0\t40\t20\t0\t0\t0\t0\n"
                                    "frame\t30\t30\t1\t0\t0\t30\t30\t12\t12\t12\t12\n"
                                    "stripes\t64\t64\t4\t0\t0\t256\t256\t0\t0\t0\t0\n"
                                    "damaged\t40\t40\t1\t0\t0\t40\t40\t0\t0\t0\t0\n");
    }

    ~DrawingTest() override
    {
        std::filesystem::remove_all(resources);
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    // Replaces the scene with a canvas that holds these objects, in front of black.
    void Show(std::string_view objects)
    {
        ShowRoot(fmt::format(R"(<Canvas minSize="200 200"/><Camera background="#000000"/>{})", objects));
    }

    void ShowRoot(std::string_view contents)
    {
        if (root)
            root->DestroyImmediately();
        const std::string name = fmt::format("Scene{}", ++mScenes);
        Write(name + ".xml", fmt::format("<Object>{}</Object>", contents));
        root = Instantiate(name);
        Redraw();
    }

    // A change shows in At only after this call. Canvas point (0, 0) is pixel (100, 99) of the
    // picture, whose rows run downwards.
    void Redraw() { picture = Screen::Capture(); }
    // In canvas units.
    Pixel At(int x, int y) const { return picture.At(100 + x, 99 - y); }
    GameObject& Named(std::string_view name) const { return *root->FindDescendant(name); }

    // Declared before the engine, so it is destroyed after it and can still take messages during
    // shutdown.
    std::vector<std::string> errors;
    // The process id keeps test processes that run side by side apart. The engine is built from
    // this value, so it must be declared first.
    std::string resources = fmt::format("{}larkspur-drawing-{}", testing::TempDir(), getpid());
    Engine engine{{.resourceDir = resources, .screenWidth = 200, .screenHeight = 200}};
    Handle<GameObject> root;
    Bitmap picture;

private:
    static void Write(const std::string& path, std::string_view contents)
    {
        WriteFileAtomically(ResourcePath(path), contents);
    }

    int mScenes = 0;
};

} // namespace engine
