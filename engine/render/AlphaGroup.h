#pragma once
// Fades everything drawn under its object: sprites, surfaces, texts, images and particles of
// the whole subtree are drawn with their alpha multiplied by every group alpha above them.
#include "engine/Component.h"

namespace fl {

class AlphaGroup : public Component {
public:
    float alpha = 1;
};

}  // namespace fl
