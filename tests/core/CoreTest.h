// The foundation without the real screens: an application that has no splash, and a bare playing scene.
#pragma once

#include "app/Game.h"
#include "core/Application.h"
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/scenes/SceneBase.h"
#include "core/tracking/ABTestManager.h"
#include "engine/graphics/Canvas.h"
#include "support/GameTest.h"

namespace larkspur
{

class BareScene : public SceneBase
{
public:
    GameObject& PopLayer() override { return Object(); }
    void UI_InResPoint() override {}
    void UI_OutResPoint() override {}

protected:
    void OnCreate() override
    {
        SceneBase::OnCreate();
        KavoUtils::Instantiate("UI/Prefabs/PlayerRes", Object(), Vec3(0, 600, 0));
        ShowResources();
    }

    void OnUpdate() override
    {
        SceneBase::OnUpdate();
        CountDownLives();
    }
};

class CoreTest : public GameTest
{
protected:
    using Lines = std::vector<std::string>;

    void Boot(LaunchOptions options = {})
    {
        Prepare(std::move(options));
        RegisterGameComponents();
        App();
        mCanvas = GameObject::Create("Canvas");
        mCanvas->AddComponent<Canvas>();
        Step();
        Sdk().TakeEvents();
    }

    BareScene& OpenScene() { return mCanvas->AddComponent<BareScene>(); }

    // The events since the last call whose names begin like this, each as "name key=value ...". The A/B value,
    // if it is the right one, is shortened to "ABT".
    Lines Events(std::string_view prefix = "qx_")
    {
        Lines lines;
        for (const ScriptedSdk::AnalyticsEvent& event : Sdk().TakeEvents())
        {
            std::string line = event.name;
            for (const auto& [key, value] : event.params)
                line += key == "ABT" && value == ABTestManager::abtValue() ? " ABT" : " " + key + "=" + value;
            if (line.starts_with(prefix))
                lines.push_back(line);
        }
        return lines;
    }

    Handle<GameObject> mCanvas;
};

} // namespace larkspur
