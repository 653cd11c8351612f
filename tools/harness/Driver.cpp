/*
 * Runs an engine in fixed virtual frames and plays it by posting input events. Frames go from Step
 * to the virtual RunFrame, and Post queues one event before it steps, so a frame has run by the
 * time an input method returns. Callers speak in screenshot pixels while the engine's points run
 * the other way up, so positions are flipped where they cross over. Log entries and started clips
 * gather in mJournal, which stays when the engine goes. Start has to come first, since Step throws
 * without an engine.
 */
#include "harness/Driver.h"

#include "engine/app/Desktop.h"
#include "engine/audio/Audio.h"
#include "engine/base/LogHook.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <thread>

namespace engine
{
namespace
{

constexpr double kNoonOfAMonday = 1'748'865'600; // 2025-06-02 UTC
constexpr int kDragFrames = 10;
// An id is an entity's generation and index, and stays small enough for every reader of JSON.
constexpr std::uint64_t kIdsPerGeneration = 1'000'000;
// Where a button is probed, as fractions of its rectangle: the centre first.
constexpr float kProbes[] = {0.5f, 0.27f, 0.73f, 0.06f, 0.94f};

// Between screenshot pixels and screen points, either way.
Vec2 Flip(Vec2 point)
{
    // The flip is its own inverse: on a screen 1000 high, y 100 becomes 900 and 900 becomes 100.
    return {point.x, Screen::Size().y - point.y};
}

Vec2 PointOn(const GameObject& object, Vec2 fraction)
{
    return LocalToScreen(object).Apply(object.LocalRect().min + object.Size() * fraction);
}

// A depth-first search in which an inactive object hides its whole subtree. The full path is
// compared first, so a name that itself contains a slash can match. Below an object that matches
// the head only the rest is sought: for "Panel/Button" the children of Panel are searched for
// "Button", and those of other objects still for "Panel/Button".
GameObject* FindActive(const std::vector<GameObject*>& objects, std::string_view path)
{
    const std::size_t slash = path.find('/');
    for (GameObject* object : objects)
    {
        if (!object->IsActive())
            continue;
        if (object->Name() == path)
            return object;
        const bool isHead = slash != path.npos && object->Name() == path.substr(0, slash);
        if (GameObject* found = FindActive(object->Children(), isHead ? path.substr(slash + 1) : path))
            return found;
    }
    return nullptr;
}

bool HasEnabledButton(const GameObject& object)
{
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* button = dynamic_cast<const Button*>(component.get());
        return button && button->IsRunning() && button->IsInteractable();
    });
}

// A screen point on `part` or below it at which a press goes to `button`.
std::optional<Vec2> Probe(const GameObject& button, const GameObject& part)
{
    const Graphic* graphic = part.Find<Graphic>();
    // The button's own rectangle is always probed, but an object below it only if its graphic
    // takes taps. The grid has 25 points, and a point counts only if the press would go to this
    // very button, so one covered by something else is passed over.
    if (&part == &button || (graphic && graphic->TakesTaps()))
        for (const float y : kProbes)
            for (const float x : kProbes)
                if (const Vec2 point = PointOn(part, {x, y}); PressTargetAt(point) == &button)
                    return point;

    // Children are searched even when this part takes no taps, because a graphic further down may,
    // and it may reach outside the button's rectangle.
    for (const GameObject* child : part.Children())
        if (const std::optional<Vec2> point = child->IsActive() ? Probe(button, *child) : std::nullopt)
            return point;
    return std::nullopt;
}

} // namespace

TemporaryFolder::TemporaryFolder() : mPath(std::filesystem::temp_directory_path() / "larkspur-XXXXXX")
{
    // mkdtemp writes the final name over the X's in place, so mPath then holds the real folder.
    if (!mkdtemp(mPath.data()))
        throw std::runtime_error(fmt::format("Cannot create the folder {}", mPath));
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

EngineConfig Driver::DefaultConfig()
{
    return {.resourceDir = BuiltResourceDir(), .language = "English", .seed = 1, .virtualWallClock = kNoonOfAMonday};
}

// mEngine is declared after mJournal and so is destroyed first: what the engine logs on its way
// down still has a journal to go to.
Driver::~Driver() = default;

void Driver::Start(EngineConfig config)
{
    // The old engine has to go first. The assignment below would destroy it only after the new one
    // had been built, and two would exist at once.
    Stop();
    SetLogEcho(false);
    // The callbacks hold a pointer to this driver and write straight into its journal, so the
    // driver must stay where it is while the engine runs.
    const Callback<const LogEntry&> keepInJournal(kUnowned, [this](const LogEntry& entry) {
        (entry.level >= LogLevel::Error ? mJournal.errors : mJournal.messages).push_back(entry.message);
    });
    mEngine = std::make_unique<Engine>(std::move(config), keepInJournal);
    Audio::ClipStarted().Add(kUnowned, [this](const AudioClip& clip) { mJournal.sounds.push_back(clip.path); });
}

void Driver::Stop()
{
    mEngine.reset();
}

void Driver::Step(int frames)
{
    if (!mEngine)
        throw std::runtime_error("No engine is running");
    for (int frame = 0; frame < frames; ++frame)
    {
        // Virtual time would otherwise run out before even a server on loopback could answer.
        if (HttpTransfer::PendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrame();
    }
}

void Driver::RunFrame()
{
    mEngine->Step(1.0 / kFramesPerSecond);
}

void Driver::Wait(double seconds)
{
    // Part of a frame counts as a whole one: 0.5 seconds are 30 frames, and 0.51, or 30.6 frames,
    // are 31. Taking the tolerance off first keeps a product that rounding left just above a whole
    // number from costing an extra frame.
    Step(static_cast<int>(std::ceil((seconds - kTimeTolerance) * kFramesPerSecond)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds)
{
    // The condition is checked before the first frame and again after the last. One that already
    // holds runs no frame, and the default 10 seconds allow 600.
    for (int frame = 0; !condition(); ++frame)
    {
        if (frame >= timeoutSeconds * kFramesPerSecond)
            return false;
        Step();
    }
    return true;
}

GameObject* Driver::Find(std::string_view name) const
{
    return FindActive(RootObjects(), name);
}

GameObject& Driver::Get(std::string_view name) const
{
    GameObject* object = Find(name);
    if (!object)
        throw std::runtime_error(fmt::format("There is no active object \"{}\"", name));
    return *object;
}

GameObject& Driver::GetById(std::uint64_t id) const
{
    // Undoes IdOf: 3000042 is index 42 of generation 3. This works only while indices stay below a
    // million. An old generation is part of the id, so it is resolved as such and not by the index
    // alone.
    const EntityId entity{static_cast<std::uint32_t>(id % kIdsPerGeneration),
                          static_cast<std::uint32_t>(id / kIdsPerGeneration)};
    auto* object = dynamic_cast<GameObject*>(Entity::Resolve(entity));
    if (!object || !object->IsActive())
        throw std::runtime_error(fmt::format("There is no active object #{}", id));
    return *object;
}

std::uint64_t Driver::IdOf(const GameObject& object)
{
    return object.Id().generation * kIdsPerGeneration + object.Id().index;
}

std::string Driver::TextOf(std::string_view name) const
{
    const Text* text = Get(name).FindInTree<Text>(Search::ActiveOnly);
    if (!text)
        throw std::runtime_error(fmt::format("\"{}\" shows no text", name));
    return text->GetText();
}

Rect Driver::ScreenRect(const GameObject& object) const
{
    const Rect bounds = ScreenBounds(object);
    // Flipping swaps top and bottom, so the upper edge, max.y, gives the new minimum. On a screen
    // 1000 high, y from 100 to 300 becomes 700 to 900.
    return {Flip({bounds.min.x, bounds.max.y}), Flip({bounds.max.x, bounds.min.y})};
}

bool Driver::IsTappable(std::string_view name) const
{
    const GameObject* object = Find(name);
    return object && IsTappable(*object);
}

std::optional<Vec2> Driver::TapPoint(const GameObject& object) const
{
    // Probe works in the engine's screen points, so its result is flipped once, here. Without an
    // enabled button nothing is probed.
    const std::optional<Vec2> point = HasEnabledButton(object) ? Probe(object, object) : std::nullopt;
    return point ? std::optional(Flip(*point)) : std::nullopt;
}

std::vector<ObjectView> Driver::Tree() const
{
    std::vector<ObjectView> views;
    for (const GameObject* root : RootObjects())
        Describe(*root, views);
    return views;
}

void Driver::Describe(const GameObject& object, std::vector<ObjectView>& views) const
{
    // Leaves out the whole subtree, as FindActive does. Parents are added before their children.
    if (!object.IsActive())
        return;

    ObjectView view{.id = IdOf(object),
                    .parent = object.Parent() ? IdOf(*object.Parent()) : 0,
                    .name = object.Name(),
                    .rect = ScreenRect(object),
                    .alpha = InheritedAlpha(object),
                    .tappable = IsTappable(object)};
    // A disabled graphic draws nothing and counts as alpha 0. Otherwise the two multiply: 0.5
    // inherited and 0.8 of its own give 0.4. An object without a graphic keeps the inherited
    // value.
    if (const auto* graphic = object.Find<Graphic>())
        view.alpha *= graphic->IsEnabled() ? graphic->Alpha() : 0;
    if (const auto* text = object.Find<Text>())
        view.text = text->GetText();
    if (const auto* image = object.Find<Image>(); image && image->Sprite())
        view.sprite = image->Sprite()->Name();
    views.push_back(std::move(view));

    for (const GameObject* child : object.Children())
        Describe(*child, views);
}

std::uint64_t Driver::Tap(const GameObject& object)
{
    // An object without a reachable button is tapped at its centre, so the id returned may be that
    // of another object lying there.
    return TapAt(TapPoint(object).value_or(ScreenRect(object).Center()));
}

std::uint64_t Driver::TapAt(Vec2 point)
{
    // What is hit is found, and its id taken, before the press, because the frames that follow may
    // move or destroy the object.
    const GameObject* hit = PressTargetAt(Flip(point));
    if (!hit)
        hit = Raycast(Flip(point));
    const std::uint64_t id = hit ? IdOf(*hit) : 0;
    Press(point);
    Release();
    return id;
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    Press(from);
    // The first move goes a tenth of the way and the tenth lands exactly on the end: from 0 to 100
    // that is 10, 20 and so on to 100.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Release();
}

void Driver::Press(Vec2 point, PointerButton button)
{
    Post(PointerButtonChanged{Flip(point), true, button});
}

void Driver::MoveTo(Vec2 point)
{
    Post(PointerMoved{Flip(point)});
}

void Driver::Release(PointerButton button)
{
    // The pointer position is already in the engine's points and must not be flipped.
    Post(PointerButtonChanged{Input::PointerPosition(), false, button});
}

void Driver::TurnWheel(Vec2 point, float notchesUp)
{
    // Queued without a frame of its own, so that the move and the wheel are handled in the one
    // frame that Post runs.
    Input::Post(PointerMoved{Flip(point)});
    Post(WheelTurned{{0, notchesUp}});
}

void Driver::SetKey(Key key, bool down)
{
    Post(KeyChanged{key, down});
}

void Driver::Type(std::string text)
{
    Post(TextTyped{std::move(text)});
}

void Driver::SetFocus(bool focused)
{
    if (!focused)
        Input::Reset();
    // Without an engine this is skipped, and Step then throws the usual error.
    if (mEngine)
        mEngine->SetFocus(focused);
    Step();
}

void Driver::HitKey(Key key)
{
    SetKey(key, true);
    SetKey(key, false);
}

void Driver::Post(InputEvent event)
{
    Input::Post(std::move(event));
    Step();
}

int Driver::Screenshot(const std::string& file)
{
    if (!Screen::SaveScreenshot(file))
        throw std::runtime_error(fmt::format("Cannot write {}", file));
    return Screen::DrawCalls();
}

void Driver::StartListening()
{
    Audio::Open(AudioOutput::Loopback);
}

std::vector<float> Driver::TakeRecording()
{
    return Audio::Output().TakeRecording();
}

std::size_t Driver::DropErrors(std::string_view part)
{
    return std::erase_if(mJournal.errors, [part](const std::string& error) { return Contains(error, part); });
}

} // namespace engine
