/*
 * Hands the component classes of the level editor and of the viewer to the scene's registry by
 * type.
 */
#include "devtools/Components.h"

#include "devtools/EditorController.h"
#include "devtools/ViewController.h"
#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterDevtoolsComponents()
{
    RegisterComponents<EditorController, EditorItemIcon, LayerButton>();
    RegisterComponents<ViewController, ViewDressUpButton, ViewDecorateButton>();
}

} // namespace larkspur
