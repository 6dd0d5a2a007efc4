/*
 * Renders a named SVG to a surface of the requested size and hands it to the PNG writer, as bytes
 * or as a file. Both routes share Picture(), so they apply the same size limits and the same
 * placeholder.
 */
#include "platform/ImageAssets.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "platform/AssetLocator.h"
#include "platform/PngWriter.h"
#include "platform/SvgRasterizer.h"

namespace fl {

namespace {

// The caller owns the surface and must free it. Null comes back for a side outside 1 to kMaxSide,
// or when even the placeholder cannot be made.
SDL_Surface* Picture(const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0 || width > SvgRasterizer::kMaxSide || height > SvgRasterizer::kMaxSide) {
        Log::Error("image asset '" + name + "' asked for at " + std::to_string(width) + "x" +
                   std::to_string(height) + " pixels");
        return nullptr;
    }
    SDL_Surface* s = nullptr;
    if (auto svg = AssetLocator::Read(name)) {
        s = SvgRasterizer::Rasterize(*svg, width, height);
        // Read() reports a missing file itself, so this line speaks only of files that were read
        // but not rasterized.
        if (!s) Log::Error("image asset '" + name + "' is not a readable SVG: using a placeholder");
    }
    return s ? s : SvgRasterizer::Placeholder(width, height);
}

}  // namespace

bool ImageAssets::Exists(const std::string& name) {
    std::error_code ec;
    std::string path = AssetLocator::PathOf(name);
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::vector<uint8_t> ImageAssets::EncodePng(const std::string& name, int width, int height) {
    SDL_Surface* s = Picture(name, width, height);
    if (!s) return {};
    auto bytes = PngWriter::Encode(s);
    // Freed once encoded, as the bytes are a separate copy.
    SDL_FreeSurface(s);
    return bytes;
}

bool ImageAssets::WritePng(const std::string& name, int width, int height, const std::string& path) {
    SDL_Surface* s = Picture(name, width, height);
    if (!s) return false;
    bool ok = PngWriter::Write(s, path);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace fl
