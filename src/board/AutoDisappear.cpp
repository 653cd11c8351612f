/*
 * Runs one tween timeline when the component starts: shrink, wait as long again, then destroy the
 * object.
 */
#include "board/AutoDisappear.h"

#include "board/GameScene.h"

namespace larkspur
{

void AutoDisappear::OnStart()
{
    tween::Timeline(this)
        .Append(tween::Scale(Object(), 0.0f, GameScene::moveDuration))
        .AppendInterval(GameScene::moveDuration)
        .OnComplete({this, [this] { Object().Destroy(); }});
}

} // namespace larkspur
