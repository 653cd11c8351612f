// A notice that stays up for a few seconds, moves the story on and removes itself.
#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"

namespace larkspur
{

class NoticeBoardCtrl : public Component
{
public:
    void InitShowInfo(std::string_view infoKey);
    // Cuts the wait short.
    void HideBoard();

    void Describe(Fields& fields) override;

private:
    void HideAfter(float seconds);
    void Hide();

    Handle<Text> Text_Info;
    Handle<Animator> _Animator;
    bool mLeaving = false;
};

} // namespace larkspur
