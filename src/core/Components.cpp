/*
 * Hands the core component classes to the engine's component registry in a single call. The
 * classes are spelled out as template arguments and nothing is collected automatically, so a new
 * core component is registered here only once its name stands in one of the lists, with the header
 * that declares it included above.
 */
#include "core/Components.h"

#include "core/dialogs/HyperlinkText.h"
#include "core/effects/AutoDestory.h"
#include "core/effects/CurveFlight.h"
#include "core/effects/ParticleSystemTarget.h"
#include "core/effects/Transitions.h"
#include "core/scenes/LoadingScene.h"
#include "core/widgets/CustomButton.h"
#include "core/widgets/PopupPanel.h"
#include "core/widgets/ScreenFitting.h"
#include "core/widgets/ScrollRectDrag.h"
#include "core/widgets/ScrollRectSwapperGrid.h"
#include "core/widgets/TextDecorators.h"
#include "core/widgets/Tips.h"
#include "core/widgets/UGUIEvent.h"
#include "core/widgets/UIDepth.h"
#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterCoreComponents()
{
    RegisterComponents<LoadingSceneFade, LoadingBlankScene>();
    RegisterComponents<CustomButton, UGUIEvent, Tips, HyperlinkText, SelfLoaclizeText, EffectString, UGUIUnderLine>();
    RegisterComponents<UIDepth, ScreenAdapter, CanvasScalerAdjust>();
    RegisterComponents<ScrollRectDrag, ScrollRectSwapperGrid, PopupPanel>();
    RegisterComponents<AutoDestory, MeteorFly, ParticleSystemTarget, TurnBgCamEffect, TurnBgEffect>();
}

} // namespace larkspur
