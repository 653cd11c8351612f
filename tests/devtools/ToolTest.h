// The fixture for tests of the developer's tools.
#pragma once

#include "support/GameTest.h"

namespace larkspur
{

class ToolTest : public GameTest
{
protected:
    void OpenTool(std::string scene, LaunchOptions options = {})
    {
        options.scene = std::move(scene);
        options.config.screenWidth = 1280;
        options.config.screenHeight = 720;
        Launch(options);
        ASSERT_TRUE(WaitForScene(options.scene, 0.1));
        Step();
    }

    // Fails when no tap can reach it.
    void Click(std::string_view name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            ASSERT_TRUE(IsTappable(name)) << name;
            Tap(name);
        }
    }
};

} // namespace larkspur
