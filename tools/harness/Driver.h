// An engine without a screen, run on virtual time and driven as a player would drive it.
#pragma once

#include "engine/app/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace engine
{

// What has happened since it was last taken.
struct Journal
{
    std::vector<std::string> errors;   // errors and exceptions
    std::vector<std::string> messages; // the rest of the log
    std::vector<std::string> sounds;   // the path of each clip that started
};

// An active object as a screenshot shows it.
struct ObjectView
{
    std::uint64_t id = 0;
    std::uint64_t parent = 0; // zero at the top level
    std::string name;
    Rect rect;
    float alpha = 1;
    bool tappable = false;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
};

// A new, empty folder that is deleted with this object.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

// Points are screenshot pixels from the top left. What cannot be carried out throws a std::runtime_error.
class Driver
{
public:
    static constexpr int kFramesPerSecond = 60;

    // The built resources, English, seed 1, a fixed noon on the wall clock, and a store in memory.
    static EngineConfig DefaultConfig();

    Driver() = default;
    virtual ~Driver();

    // Ends the run before it, if there is one.
    void Start(EngineConfig config = DefaultConfig());
    // As when the player quits.
    void Stop();
    bool IsStarted() const { return mEngine != nullptr; }

    void Step(int frames = 1);
    void Wait(double seconds);
    // Runs frames until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 10);

    // The first active object of that name; "Panel/Button" looks for an active Button anywhere below Panel.
    GameObject* Find(std::string_view name) const;
    GameObject& Get(std::string_view name) const;
    GameObject& GetById(std::uint64_t id) const;
    static std::uint64_t IdOf(const GameObject& object);
    bool IsShown(std::string_view name) const { return Find(name) != nullptr; }
    // The text on that object, or else the first one below it.
    std::string TextOf(std::string_view name) const;
    Rect ScreenRect(const GameObject& object) const;
    // Whether it has an enabled button that a tap can reach.
    bool IsTappable(const GameObject& object) const { return TapPoint(object).has_value(); }
    bool IsTappable(std::string_view name) const;
    std::vector<ObjectView> Tree() const;

    // A press and a release, a frame each. They return the id of what the tap hit, or zero.
    std::uint64_t Tap(std::string_view name) { return Tap(Get(name)); }
    std::uint64_t Tap(const GameObject& object);
    std::uint64_t TapAt(Vec2 point);
    // A press, ten frames of movement and a release.
    void Drag(Vec2 from, Vec2 to);

    // Each of these runs one frame.
    void Press(Vec2 point, PointerButton button = PointerButton::Left);
    void MoveTo(Vec2 point);
    void Release(PointerButton button = PointerButton::Left);
    void TurnWheel(Vec2 point, float notchesUp);
    void SetKey(Key key, bool down);
    void Type(std::string text);
    void SetFocus(bool focused);

    // Down and up, a frame each.
    void HitKey(Key key);

    // Draws the screen into a PNG file and returns the number of draw calls.
    int Screenshot(const std::string& file);

    // Nothing is mixed until this is called. The recording is interleaved stereo at Mixer::kSampleRate.
    void StartListening();
    std::vector<float> TakeRecording();

    // It outlasts a run.
    const Journal& Log() const { return mJournal; }
    Journal TakeLog() { return std::exchange(mJournal, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(mJournal.errors, {}); }
    std::vector<std::string> TakeSounds() { return std::exchange(mJournal.sounds, {}); }
    // Forgets the errors that contain this text, and returns how many there were.
    std::size_t DropErrors(std::string_view part);

protected:
    // Every frame passes through here, so that a subclass can time it or draw it.
    virtual void RunFrame();

private:
    std::optional<Vec2> TapPoint(const GameObject& object) const;
    void Describe(const GameObject& object, std::vector<ObjectView>& views) const;
    void Post(InputEvent event);

    Journal mJournal;
    std::unique_ptr<Engine> mEngine;
};

} // namespace engine
