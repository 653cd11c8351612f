// A finished choice task in the redo side bar. A tap offers its choice again.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

struct TaskTemplate;

class TaskDecorateDressUpItem : public Component
{
public:
    void InitInfo(const TaskTemplate& tt);

    void Describe(Fields& fields) override;

    const TaskTemplate* _TaskTemplate = nullptr;
    Handle<GameObject> Obj_Choose; // the pick mark, which is the side bar's to hide

protected:
    void OnCreate() override;

private:
    void OnClickIcon();

    Handle<Image> Image_Icon;
    Handle<Button> Button_Icon;
};

} // namespace larkspur
