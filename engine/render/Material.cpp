/*
 * Reads and writes a material's texture offset by property name, accepting kMainTex alone; another
 * name leaves the offset untouched on a set and yields a value-initialised Vec2 on a get.
 */
#include "engine/render/Material.h"

#include "engine/Log.h"

namespace fl {

void Material::setTextureOffset(const std::string& property, Vec2 value) {
    if (property != kMainTex) {
        Log::Error("material '" + texture + "' has no texture property '" + property + "'");
        return;
    }
    offset = value;
}

Vec2 Material::textureOffset(const std::string& property) const {
    if (property != kMainTex) {
        Log::Error("material '" + texture + "' has no texture property '" + property + "'");
        return {};
    }
    return offset;
}

}  // namespace fl
