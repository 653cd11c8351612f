// Washes the heroine's face and then leads to the board. The home's layout carries one, hidden.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class CleanFaceButton : public Component
{
public:
    void OnClickCleanFace();
    // Only fades it in: a button that has been used stays disabled.
    void Appear();
    void DisAppear();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void FadeTo(float alpha, float seconds);

    Handle<Button> Button_Click;
    std::vector<Handle<Image>> Image_List;
};

} // namespace larkspur
