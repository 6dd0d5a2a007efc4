#pragma once
// The obstacles of the slope, as drawn parts. Each shape stands on its origin (its lowest
// point at y = 0) and every part is solid where its drawing is solid: the soft shadow the
// art carries to the lower right is left out of the collider.
#include <vector>

#include "engine/Math.h"

namespace fl::app {

enum class PartKind { Tree, Rock, Log, Ice, Flag, Snowbank };

struct ObstaclePart {
    PartKind kind;
    Vec2 center;  // of the drawing, from the shape's origin
    float width;  // drawn width in units; the height follows the art's proportions
};

struct ObstacleShape {
    const char* name;
    std::vector<ObstaclePart> parts;
    float minX, maxX;  // where the shape's origin may stand across the slope
};

// Easy shapes fill the pool at the start; the intermediate and hard sets join later.
const std::vector<ObstacleShape>& EasyShapes();
const std::vector<ObstacleShape>& IntermediateShapes();
const std::vector<ObstacleShape>& HardShapes();

// Sprite asset name below a theme folder, e.g. "tree".
const char* PartSpriteName(PartKind kind);
// Height over width of the drawing.
float PartAspect(PartKind kind);
// The solid part of the drawing, as a fraction of its drawn size.
Vec2 PartSolidFraction(PartKind kind);

}  // namespace fl::app
