// State that exists once per run of the engine, in place of global variables.
#pragma once

#include <memory>

namespace engine
{

namespace detail
{
template <class T>
inline std::unique_ptr<T> gRunState;

void AtEndOfRun(void (*release)());
// Releases all run state, the youngest first.
void EndRun();
} // namespace detail

// The one T of this run: built on first use and destroyed with the engine, so that a second run in the same
// process starts as fresh as the first.
template <class T>
T& RunState()
{
    if (!detail::gRunState<T>) [[unlikely]]
    {
        detail::gRunState<T> = std::make_unique<T>();
        detail::AtEndOfRun([] { detail::gRunState<T>.reset(); });
    }
    return *detail::gRunState<T>;
}

// The one T of this run if anything has used it yet.
template <class T>
T* RunStateIfAny()
{
    return detail::gRunState<T>.get();
}

} // namespace engine
