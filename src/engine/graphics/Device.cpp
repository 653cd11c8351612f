/*
 * Wraps SDL's video subsystem, window, renderer and textures for drawing textured quads, either in
 * a visible window or off screen behind a hidden one. A window's frame runs from BeginWindow
 * through DrawQuads to Present; a picture runs from BeginBitmap through DrawQuads to EndBitmap,
 * which hands back the pixels. Textures are set up for premultiplied colours. Failures to open the
 * display, window or renderer, or to create a texture, throw with SDL's own error text.
 */
#include "engine/graphics/Device.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace engine
{
namespace
{

// The part of the desktop that a new window may take; the rest is for its title bar.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestWindowHeight = 320;

// SDL keeps only its latest error, so call this before another SDL call can replace it.
[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// With no display to be had, SDL quietly settles for a driver that shows nothing.
bool FellBackToNoDisplay()
{
    // Needs a running video subsystem, since SDL names no driver without one.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that was asked for by name is no fallback, even if it shows nothing.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || driver != wanted);
}

glm::ivec2 FitToDesktop(glm::ivec2 size)
{
    SDL_Rect desktop{};
    // Without known bounds the size is left as it was asked for.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const glm::vec2 room = kDesktopShare * glm::vec2(desktop.w, desktop.h) / glm::vec2(size);
    // Shrinks but never enlarges, and keeps the proportions; the half turns truncation into
    // rounding. On a usable area of 1920 by 1080, 768 by 1280 is scaled by 0.776 to 596 by 994.
    return glm::vec2(size) * std::min({1.0f, room.x, room.y}) + 0.5f;
}

} // namespace

void Device::Deleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void Device::Deleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void Device::Deleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

// SDL counts the starts of a subsystem, so each object pairs one start with one quit.
Device::Video::Video()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("no display to open a window on");
}

Device::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Device::Device()
{
    // The hints have to be set before the video subsystem and the renderer start, as SDL reads
    // them then. Override priority keeps environment variables from choosing other drivers.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    // Nobody polls events here, so Ctrl+C has to keep its usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    mVideo = std::make_unique<Video>();
    mWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    CreateRenderer(false);
}

Device::Device(const std::string& title, glm::ivec2 size) : mVideo(std::make_unique<Video>()), mHasWindow(true)
{
    if (FellBackToNoDisplay())
        throw std::runtime_error("no display to open a window on (neither X11 nor Wayland answers)");

    // Keeps SDL from asking the window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screen saver back by default.
    SDL_EnableScreenSaver();
    const glm::ivec2 fitted = FitToDesktop(size);
    // Without SDL_WINDOW_OPENGL the renderer would close the window and open another.
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // Stays hidden until the renderer and the smallest size are settled. A failure to open it is
    // reported by CreateRenderer.
    mWindow.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y, kFlags));
    CreateRenderer(true);
    const int smallest = std::min(kSmallestWindowHeight, fitted.y);
    // Has the proportions of the size asked for: 768 by 1280 at a height of 320 gives a width of
    // 192. A very narrow shape still gets one pixel.
    SDL_SetWindowMinimumSize(mWindow.get(), std::max(1, smallest * size.x / size.y), smallest);
    SDL_ShowWindow(mWindow.get());
}

void Device::CreateRenderer(bool vsync)
{
    if (!mWindow)
        Fail("cannot open a window");
    // Set before the renderer is created, and explicitly, because SDL leaves batching off when a
    // hint picks the render driver.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    mRenderer.reset(SDL_CreateRenderer(mWindow.get(), -1, flags));
    if (!mRenderer)
        Fail("cannot draw with OpenGL");
}

bool Device::IsMinimized() const
{
    // The hidden window of an off-screen device never counts as minimized.
    return mHasWindow && (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

glm::ivec2 Device::WindowSize() const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Device::WindowPixels() const
{
    // In pixels, which on a high-density display can outnumber the units that WindowSize reports.
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(mRenderer.get(), &size.x, &size.y);
    return size;
}

void Device::SetIcon(const Bitmap& icon)
{
    // The surface borrows these pixels through a pointer that is not const, so the copy has to
    // outlive it. The window keeps an icon of its own.
    Bitmap copy = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, 32,
                                                              copy.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mWindow.get(), surface);
    SDL_FreeSurface(surface);
}

Device::TextureHandle Device::CreateTexture(glm::ivec2 size)
{
    return CreateTexture(size, SDL_TEXTUREACCESS_STATIC);
}

int Device::LargestTextureSide() const
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(mRenderer.get(), &info);
    // The smaller limit, so that a square texture of this side fits both ways.
    return std::min(info.max_texture_width, info.max_texture_height);
}

Device::TextureHandle Device::CreateDrawableTexture(glm::ivec2 size)
{
    return CreateTexture(size, SDL_TEXTUREACCESS_TARGET);
}

Device::TextureHandle Device::CreateTexture(glm::ivec2 size, int access)
{
    TextureHandle texture(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    if (!texture)
        Fail(fmt::format("cannot create a texture of {}x{}", size.x, size.y));

    // Colours are already multiplied by their alpha, so the source is added in full and only the
    // destination is weakened: 128 at alpha 128 over 255 gives 128 + 127 = 255.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Replaces the texels of the area without blending. The pixels should be premultiplied, to match
// the blend mode of the textures made here.
void Device::Upload(SDL_Texture* texture, glm::ivec2 corner, const Bitmap& bitmap)
{
    const SDL_Rect area{corner.x, corner.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * int{sizeof(Pixel)});
}

// Copies the top left part of one texture to the same place in another, which must be drawable.
// The render target is put back afterwards, so this can be called in the middle of drawing a
// picture.
void Device::Copy(SDL_Texture* from, SDL_Texture* to, glm::ivec2 size)
{
    SDL_Texture* const target = SDL_GetRenderTarget(mRenderer.get());
    if (SDL_SetRenderTarget(mRenderer.get(), to) != 0)
        Fail("cannot draw into a texture");
    SDL_BlendMode blending{};
    SDL_ScaleMode filtering{};
    SDL_GetTextureBlendMode(from, &blending);
    SDL_GetTextureScaleMode(from, &filtering);
    // Texels must arrive unchanged: blending would mix them with what the target holds, and linear
    // filtering could smear them.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(from, SDL_ScaleModeNearest);
    const SDL_Rect area{0, 0, size.x, size.y};
    const int status = SDL_RenderCopy(mRenderer.get(), from, &area, &area);
    // Put back before a failed copy is reported, so that the source can still be drawn as usual
    // after the exception.
    SDL_SetTextureBlendMode(from, blending);
    SDL_SetTextureScaleMode(from, filtering);
    SDL_SetRenderTarget(mRenderer.get(), target);
    if (status != 0)
        Fail("cannot copy a texture");
}

void Device::SetDrawColor(Pixel color)
{
    SDL_SetRenderDrawColor(mRenderer.get(), color.r, color.g, color.b, color.a);
}

void Device::BeginWindow(glm::ivec2 corner, glm::ivec2 size, Pixel background, Pixel bars)
{
    // When the picture does not fill the window, the clear paints the bars and the background is
    // painted over it afterwards.
    const bool hasBars = size != WindowPixels();
    SetDrawColor(hasBars ? bars : background);
    SDL_RenderClear(mRenderer.get());

    const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
    // Clearing ignores the viewport, but the fill below and later quads are confined to it. It is
    // set without bars too, since an earlier frame may have left another.
    SDL_RenderSetViewport(mRenderer.get(), &viewport);
    if (!hasBars)
        return;
    SetDrawColor(background);
    SDL_RenderFillRect(mRenderer.get(), nullptr);
}

void Device::Present()
{
    SDL_RenderPresent(mRenderer.get());
}

void Device::BeginBitmap(glm::ivec2 size, Pixel background)
{
    // Held as a member because it must stay alive as the render target until EndBitmap.
    mTarget = CreateTexture(size, SDL_TEXTUREACCESS_TARGET);
    mTargetSize = size;
    if (SDL_SetRenderTarget(mRenderer.get(), mTarget.get()) != 0)
        Fail("cannot draw into a texture");
    SetDrawColor(background);
    SDL_RenderClear(mRenderer.get());
}

Bitmap Device::EndBitmap()
{
    Bitmap bitmap(mTargetSize.x, mTargetSize.y);
    // Reads from the current render target, so it has to come before the switch back to the
    // window.
    const int status = SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                            bitmap.width * int{sizeof(Pixel)});
    SDL_SetRenderTarget(mRenderer.get(), nullptr);
    mTarget.reset();
    // Thrown only after the target is released, so a failed read leaves the device ready for the
    // window.
    if (status != 0)
        Fail("cannot read back what was drawn");
    return bitmap;
}

// The vertices come in fours, and there must be at least one quad, as the first vertex is taken
// without a test.
void Device::DrawQuads(SDL_Texture* texture, std::span<const DeviceVertex> vertices)
{
    const std::size_t indexCount = vertices.size() / 4 * 6;
    // The index pattern is the same for every call, so the list only grows and is shared by them
    // all. With one quad listed, the next starts at vertex 4 and adds 4, 5, 6, 4, 6, 7.
    while (mQuadIndices.size() < indexCount)
    {
        const int first = static_cast<int>(mQuadIndices.size() / 6 * 4);
        mQuadIndices.insert(mQuadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    // The colours are handed over as SDL's type without conversion, which needs the same layout of
    // four bytes.
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(DeviceVertex);
    const DeviceVertex& first = vertices.front();
    SDL_RenderGeometryRaw(mRenderer.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), mQuadIndices.data(), static_cast<int>(indexCount),
                          sizeof(int));
}

} // namespace engine
