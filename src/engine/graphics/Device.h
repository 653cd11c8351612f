// The window and its renderer: the only drawing code that speaks to SDL. All pixels here are premultiplied.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <glm/vec2.hpp>

#include <memory>
#include <span>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine
{

// A vertex as the device takes it: target pixels from the top left, and a premultiplied colour.
struct DeviceVertex
{
    glm::vec2 position;
    glm::vec2 uv;
    Pixel color;
};

class Device
{
public:
    struct Deleter
    {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    // Must not outlive its device.
    using TextureHandle = std::unique_ptr<SDL_Texture, Deleter>;

    // Without a window. Both constructors throw std::runtime_error, with a line for the user, when they fail.
    Device();
    // With a resizable window of the given size, or smaller where the desktop is.
    Device(const std::string& title, glm::ivec2 size);

    bool HasWindow() const { return mHasWindow; }
    bool IsMinimized() const;
    // In the units of mouse events; a high-density display has more pixels than that.
    glm::ivec2 WindowSize() const;
    glm::ivec2 WindowPixels() const;
    void SetIcon(const Bitmap& icon);

    TextureHandle CreateTexture(glm::ivec2 size);
    // The longest side that a texture may have.
    int LargestTextureSide() const;
    // One that Copy can draw into.
    TextureHandle CreateDrawableTexture(glm::ivec2 size);
    void Upload(SDL_Texture* texture, glm::ivec2 corner, const Bitmap& bitmap);
    // Puts the top left `size` pixels of `from`, unchanged, into the top left of `to`. Not while a frame is drawn.
    void Copy(SDL_Texture* from, SDL_Texture* to, glm::ivec2 size);

    // Clears the window to `bars` and the given part of it to `background`, and draws into that part from now on.
    void BeginWindow(glm::ivec2 corner, glm::ivec2 size, Pixel background, Pixel bars);
    void Present();

    // Draws into a bitmap from now on, until EndBitmap returns it.
    void BeginBitmap(glm::ivec2 size, Pixel background);
    Bitmap EndBitmap();

    // One draw call, of four vertices a quad.
    void DrawQuads(SDL_Texture* texture, std::span<const DeviceVertex> vertices);

private:
    // Keeps SDL's video subsystem running.
    struct Video
    {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void CreateRenderer(bool vsync);
    TextureHandle CreateTexture(glm::ivec2 size, int access);
    void SetDrawColor(Pixel color);

    std::unique_ptr<Video> mVideo;
    std::unique_ptr<SDL_Window, Deleter> mWindow;
    std::unique_ptr<SDL_Renderer, Deleter> mRenderer;
    TextureHandle mTarget;
    glm::ivec2 mTargetSize{};
    std::vector<int> mQuadIndices;
    bool mHasWindow = false;
};

} // namespace engine
