#include "engine/ui/PointerRouter.h"

namespace fl {
// Buttons come with the interface widgets; until then no touch is taken.
void RoutePointer(Scene&, Input&) {}
}  // namespace fl
