// The component's four entry points: "Velmora.cMain" is its one class.

#include "component/c_main.h"
#include "platform/com/component.h"

VELMORA_COMPONENT(velmora::com::component_class<velmora::cMain>("Velmora.cMain"))
