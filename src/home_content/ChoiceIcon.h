// One option of a choice panel. A tap picks it and shows it on trial; its lock only matters at the panel's confirm.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class ChoiceIcon : public Component
{
public:
    // `id` is the key of the option's row.
    void InitInfo(std::string_view id, bool isTask);
    void UpdateLockInfo();
    void OnClickButton();
    void ResetChoose();
    void Appear() {}
    void DisAppear() {}

    void Describe(Fields& fields) override;

    Handle<Image> Image_Icon;
    Handle<Button> Button_Click;
    Handle<GameObject> Obj_Lock;
    Handle<GameObject> Obj_Choose;
    bool IsLock = false;
    bool IsTask = false; // a finished task is being redone

protected:
    // The home's choice panel that an icon belongs to.
    struct ChoicePanel
    {
        std::vector<Handle<ChoiceIcon>> icons;
        GameObject& confirm;
        GameObject& close;
    };

    void OnStart() override;

    // Takes the row of that key, and gives the name of its picture.
    virtual std::string_view Bind(std::string_view id) = 0;
    virtual bool IsOptionLocked() const = 0;
    virtual ChoicePanel Panel() const = 0;
    // Shows the option, and makes this the home's pick.
    virtual void Pick() = 0;
};

} // namespace larkspur
