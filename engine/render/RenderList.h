#pragma once
// A frame to draw: the world as the main camera sees it (surfaces, sprites, particles and
// world texts by sorting order), then every interface canvas on top.
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawCommand.h"

namespace fl {

class Scene;
struct Screen;

struct RenderList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
};

// Without a main camera only the interface is drawn, over black.
RenderList BuildRenderList(const Scene& scene, const Screen& screen);

}  // namespace fl
