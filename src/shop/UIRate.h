// Asks, at the end of a task's story, whether the player likes the game.
#pragma once

#include "core/UIPanel.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UIRate : public Panel<UIRate>
{
public:
    static UIRate& Create();

    std::string TaskId; // the task just finished, for the analytics

    void UIAppear() override;
    void DisAppear() override;

    void OnClickLike();
    void OnClikcRefuse();

private:
    void Init() override;
    void Answer(std::string_view behavior);

    Cached<Button> ccButtonLike_Button{this, "ButtonLike"};
    Cached<Button> ccButtonRefuse_Button{this, "ButtonRefuse"};
};

} // namespace larkspur
