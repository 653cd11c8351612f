// The icon of a suit. The home's layout carries one, hidden.
#pragma once

#include "core/Prelude.h"
#include "data/tables/DressUpTemplate.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class ChooseClothesIcon : public Component
{
public:
    void InitInfo(const DressUpTemplate& clothTemplate);
    void OnClickIcon();
    void IconBack() {}

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Handle<Button> Button_ClickIcon;
    const DressUpTemplate* _ClothesTemplate = nullptr;
    Handle<Image> Image_Clothes;
    Handle<Image> Image_BG;
};

} // namespace larkspur
