#pragma once
// Keeps a text readable over any slope: copies of it in a dark colour, nudged toward each
// diagonal and drawn under it, outline it. The copies follow the text's words, size and
// alpha at every repaint, and vanish while the text's own object is hidden, so whoever
// writes, resizes or hides the text needs to know nothing about them.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Script.h"

namespace fl {
class Text;
}

namespace fl::app {

class TextOutline : public Script {
public:
    Handle<Text> face;
    std::vector<Handle<Text>> copies;
    Color color;

    void OnRepaint() override;
};

}  // namespace fl::app
