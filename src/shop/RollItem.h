// One sector of the lucky wheel.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"

namespace larkspur
{

struct TurnTableTemplate;

class RollItem : public Component
{
public:
    static constexpr float kDegrees = 60;

    void InitRollItemInfo(const TurnTableTemplate& prize);
    const TurnTableTemplate& Prize() const { return *_TurnTableTemplate; }
    // Its angle on the disc; the first sector is at the top, and the others follow clockwise.
    float Angle() const { return kDegrees * static_cast<float>(1 - Index); }
    void MarkAsWon() { Obj_Finish->SetActive(true); }

    int Index = 0;      // its place on the wheel, from 1
    int PrizeIndex = 0; // the spin that pays it, from 1

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    const TurnTableTemplate* _TurnTableTemplate = nullptr;

    Handle<Image> Image_Icon;
    Handle<Text> Text_Number;
    Handle<GameObject> Obj_Finish;
    Handle<GameObject> Obj_TopPrize;
    Handle<Text> Text_TopPrize;
};

} // namespace larkspur
