#pragma once
// Contact layers of the gameplay scene and which of them meet: the slope's own vocabulary
// plus the character and the areas that ride with the camera.
#include "run/ContactLayers.h"

namespace fl {
class LayerMatrix;
}

namespace fl::app {

namespace layer {
using namespace contact;
inline constexpr int kPlayer = 9;         // the character's body (solid)
inline constexpr int kRecycler = 17;      // the spawner's area below the view
inline constexpr int kViewArea = 18;      // the fade-in and grow-in areas at the top of the view
}  // namespace layer

// Only the pairs some script answers meet; everything else passes through.
void ConfigureContactLayers(LayerMatrix& m);

}  // namespace fl::app
