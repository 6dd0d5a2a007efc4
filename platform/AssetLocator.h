#pragma once
// Where the art and the font are. Assets are SVG files below the asset folder, named by
// their path without ".svg" ("characters/character0"). The asset folder is the one baked in
// at build time, else an "assets" folder beside or above the working folder. The font is
// the one baked in at build time, else DejaVu Sans from the usual system folders.
#include <optional>
#include <string>

namespace fl {

class AssetLocator {
public:
    static const std::string& AssetDir();
    // The file of a named asset ("" when the name is empty or climbs out of the folder).
    static std::string PathOf(const std::string& name);
    // The asset's file contents, or nothing (logged once per name) when it cannot be read.
    static std::optional<std::string> Read(const std::string& name);
    // "" when no font is found; the first failed search logs how to install one.
    static const std::string& FontPath(bool bold);
};

}  // namespace fl
