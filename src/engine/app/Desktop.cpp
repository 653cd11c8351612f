#include "engine/app/Desktop.h"

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"

#include <SDL_events.h>
#include <SDL_hints.h>
#include <X11/Xlib.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace engine
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60 + 1};
constexpr int kIdleWaitMilliseconds = 500;

// The name that begins the line on standard error when the display is lost.
std::string gProgram;

Vec2 ToScreen(int x, int y)
{
    return Screen::WindowToScreen(Vec2(x, y) + 0.5f);
}

void PostButton(const SDL_MouseButtonEvent& event)
{
    if (event.button > SDL_BUTTON_RIGHT)
        return;
    const PointerButton button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                                 : event.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                                                    : PointerButton::Middle;
    Input::Post(PointerButtonChanged{ToScreen(event.x, event.y), event.state == SDL_PRESSED, button});
}

void PostKey(const SDL_KeyboardEvent& event)
{
    const bool isBack = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    Input::Post(KeyChanged{isBack ? Key::Escape : static_cast<Key>(event.keysym.scancode), event.state == SDL_PRESSED});
}

class MainLoop
{
public:
    explicit MainLoop(Engine& engine) : mEngine(engine) {}

    void Run()
    {
        while (!IsQuitRequested())
        {
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);

            const Clock::time_point now = Clock::now();
            mEngine.Step(std::chrono::duration<double>(now - std::exchange(mLastFrame, now)).count());
            // After the step, so that the clocks already hold the time spent away.
            mEngine.SetFocus(mFocused && !Screen::IsMinimized());

            if (Screen::IsMinimized())
                IdleWhileMinimized();
            else
                DrawAndPace();
        }
    }

private:
    // SDL reports the first finger on a touch screen as the mouse.
    void Handle(const SDL_Event& event)
    {
        switch (event.type)
        {
        case SDL_QUIT: return RequestQuit();
        case SDL_MOUSEMOTION: return Input::Post(PointerMoved{ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Post(WheelTurned{{-event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextTyped{event.text.text});
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        default: return;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event)
    {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            mFocused = true;
        if (event.event != SDL_WINDOWEVENT_FOCUS_LOST)
            return;
        mFocused = false;
        // SDL has just released every held key, and a released Escape would quit the game.
        Input::Reset();
    }

    void IdleWhileMinimized()
    {
        Audio::Output().SetPaused(true);
        while (Screen::IsMinimized() && !IsQuitRequested())
            if (SDL_Event event; SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds))
                Handle(event);
        Audio::Output().SetPaused(false);
    }

    // Frames are due at fixed steps, so that a display that is synchronised at 60 Hz causes no second wait.
    void DrawAndPace()
    {
        Screen::DrawFrame();
        mNextFrame = std::max(mNextFrame + kFramePeriod, Clock::now());
        std::this_thread::sleep_until(mNextFrame);
    }

    Engine& mEngine;
    bool mFocused = true;
    Clock::time_point mLastFrame = Clock::now();
    Clock::time_point mNextFrame = mLastFrame;
};

// Xlib calls this when the connection to the X server breaks, and exit() if it returns. The exit handlers would then
// close the window through SDL, which waits on the dead connection for ever. Every frame's writes are committed at its
// end and the kernel drops the folder's lock with the process, so ending here loses only the frame in progress.
int EndWithoutDisplay(Display* display)
{
    const std::string line =
        fmt::format("{}: the display {} was lost, so the game has ended\n", gProgram, DisplayString(display));
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(EXIT_FAILURE);
}

} // namespace

std::string BuiltResourceDir()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::string UserDataDir(std::string_view name)
{
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share" / name;
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set, so there is nowhere to save");
}

void OpenDesktop(std::string_view program)
{
    gProgram = program;
    // Before SDL connects: Xlib puts in its own handler only where none is set.
    XSetIOErrorHandler(EndWithoutDisplay);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland cannot work without this variable, and its library would complain on standard error.
    if (!std::getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    Screen::OpenWindow();
}

void RunMainLoop(Engine& engine, std::string_view icon)
{
    // The first picture does not wait for what it does not need.
    engine.Step(0);
    Screen::DrawFrame();
    if (const Sprite* sprite = LoadSprite(icon))
        Screen::SetWindowIcon(*sprite);
    Audio::Open(AudioOutput::Device);

    MainLoop(engine).Run();
}

} // namespace engine
