// The run's sound output and its one listener.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine
{

// Marks the object that hears the game. Sound has no direction, so all that a listener has is the master volume.
class AudioListener : public Component
{
public:
    static float Volume();
    static void SetVolume(float volume);
};

class Audio
{
public:
    // Until this is called the run is silent. Sources that are already playing stay unheard.
    static void Open(AudioOutput output);
    static Mixer& Output();
    // Raised whenever a source starts a clip, whether or not anybody can hear it.
    static Event<const AudioClip&>& ClipStarted();
    // The audio phase of a frame.
    static void Update();
};

} // namespace engine
