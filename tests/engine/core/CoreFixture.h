// An engine without assets or a save, and a component that records its life.
#pragma once

#include "engine/app/Engine.h"
#include "engine/base/LogHook.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

namespace engine
{

class Probe : public Component
{
public:
    // Static, so it outlives destroyed probes and keeps the order of steps across objects.
    static inline std::string journal;

    void Describe(Fields& fields) override
    {
        fields("number", number);
        fields("friend", peer);
        fields("objects", objects);
    }
    // Notes the payload even for an unknown operation, but returns true for "note" alone.
    bool OnMessage(std::string_view operation, const std::string& payload) override
    {
        Note(payload);
        return operation == "note";
    }
    void Note(std::string_view step) { journal += fmt::format("{}:{} ", Object().Name(), step); }

    int number = 0;
    Handle<Probe> peer;
    std::vector<Handle<GameObject>> objects;
    // Left out of Describe, so a clone starts without the handlers.
    Event<> poked;

protected:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }
};

class CoreTest : public testing::Test
{
protected:
    CoreTest()
    {
        Probe::journal.clear();
        RegisterComponents<Probe>();
        // Collects errors instead of failing, so that a test can state which ones it expects.
        LogHook().Add(kUnowned, [this](const LogEntry& entry) {
            if (entry.level >= LogLevel::Error)
                errors.push_back(entry.message);
        });
    }
    ~CoreTest() override { std::filesystem::remove_all(resources); }

    // Sixty frames make one second, so Frames(30) advances half a second at normal time scale.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine.Step(1.0 / 60);
    }
    static std::string TakeJournal() { return std::exchange(Probe::journal, {}); }

    std::vector<std::string> errors;
    std::string resources = fmt::format("{}larkspur-core-{}", testing::TempDir(), getpid());
    // Declared last: it needs resources when built, and it is destroyed first, while errors can
    // still take what it logs.
    Engine engine{{.resourceDir = resources, .seed = 1, .virtualWallClock = 1000}};
};

} // namespace engine
