#include "engine/input/Input.h"

#include "engine/base/RunState.h"
#include "engine/input/PointerRouter.h"

#include <bitset>

namespace engine
{
namespace
{

std::size_t Index(Key key)
{
    return static_cast<std::size_t>(key);
}

struct InputState
{
    std::vector<InputEvent> queued;
    std::vector<InputEvent> current;
    Vec2 pointer{0};
    bool pointerPressed = false;
    std::bitset<kKeyCount> held;
    std::bitset<kKeyCount> pressed;
    std::bitset<kKeyCount> released;
    std::string typed;
    PointerRouter router;

    void operator()(const PointerMoved& event)
    {
        pointer = event.position;
        router.Move(pointer);
    }

    void operator()(const PointerButtonChanged& event)
    {
        (*this)(PointerMoved{event.position});
        pointerPressed |= event.down;
        if (event.down)
            router.Press(pointer, event.button);
        else
            router.Release(event.button);
    }

    void operator()(const WheelTurned& event) { router.TurnWheel(pointer, event.notches); }

    void operator()(const KeyChanged& event)
    {
        const std::size_t index = Index(event.key);
        if (held.test(index) != event.down)
            (event.down ? pressed : released).set(index);
        held.set(index, event.down);

        if (event.down && event.key == Key::Backspace)
            typed += '\b';
        if (event.down && (event.key == Key::Return || event.key == Key::KeypadEnter))
            typed += '\n';
    }

    void operator()(const TextTyped& event) { typed += event.text; }
};

} // namespace

Vec2 Input::PointerPosition()
{
    return RunState<InputState>().pointer;
}

bool Input::WasPointerPressed()
{
    return RunState<InputState>().pointerPressed;
}

bool Input::IsKeyHeld(Key key)
{
    return RunState<InputState>().held.test(Index(key));
}

bool Input::WasKeyPressed(Key key)
{
    return RunState<InputState>().pressed.test(Index(key));
}

bool Input::WasKeyReleased(Key key)
{
    return RunState<InputState>().released.test(Index(key));
}

const std::string& Input::TypedText()
{
    return RunState<InputState>().typed;
}

void Input::Post(InputEvent event)
{
    RunState<InputState>().queued.push_back(std::move(event));
}

void Input::Reset()
{
    InputState& state = RunState<InputState>();
    state.queued.clear();
    state.held.reset();
    state.router.Cancel();
}

void Input::Update()
{
    InputState& state = RunState<InputState>();
    state.pointerPressed = false;
    state.pressed.reset();
    state.released.reset();
    state.typed.clear();

    state.current.clear();
    state.current.swap(state.queued);
    for (const InputEvent& event : state.current)
        std::visit(state, event);
}

} // namespace engine
