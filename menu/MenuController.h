#pragma once
// The main menu. For now it carries the two sound toggle icons the sound settings paint.
#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {

class Image;

class MenuController : public Script {
public:
    Handle<Image> Sound;
    Handle<Image> Music;
};

}  // namespace fl
