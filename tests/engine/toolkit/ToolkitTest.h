// A driven engine whose screen is 768x1280, a pixel for each canvas unit, with the game's sprites and no other assets.
#pragma once

#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "harness/Driver.h"
#include "support/Fixture.h"

#include <filesystem>

namespace engine
{

class ToolkitTest : public Fixture<Driver>
{
protected:
    ToolkitTest()
    {
        EngineConfig config = DefaultConfig();
        std::filesystem::create_directory_symlink(config.resourceDir + "/sprites", mResources.Path() + "/sprites");
        config.resourceDir = mResources.Path();
        config.screenWidth = 768;
        config.screenHeight = 1280;
        Start(config);
    }

    // Puts these objects on a new canvas, without running a frame.
    GameObject& Build(std::string_view objects)
    {
        const std::string name = fmt::format("Canvas{}", ++mCanvases);
        WriteFileAtomically(ResourcePath(name + ".xml"),
                            fmt::format("<Object name='Canvas'><Canvas/>{}</Object>", objects));
        return Instantiate(name);
    }

    Vec2 CenterOf(std::string_view name) const { return ScreenRect(Get(name)).Center(); }
    Vec2 PositionOf(std::string_view name) const { return Get(name).LocalPosition(); }

private:
    TemporaryFolder mResources;
    int mCanvases = 0;
};

} // namespace engine
