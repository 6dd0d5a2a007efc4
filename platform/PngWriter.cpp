/*
 * Encodes a surface to PNG in memory and, for files, writes those finished bytes out in one go.
 * The encoder is fed a small custom SDL stream whose callbacks append to a vector owned by
 * Encode().
 */
#include "platform/PngWriter.h"

#include <filesystem>
#include <fstream>

#include <SDL2/SDL_image.h>

#include "engine/Log.h"

namespace fl {

namespace {

// A write-only stream into a byte vector, for IMG_SavePNG_RW.
size_t AppendBytes(SDL_RWops* rw, const void* data, size_t size, size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * n);
    // SDL expects the number of items written, not bytes.
    return n;
}
Sint64 VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Writes only append, so the current size is also the position; a request to move is ignored.
Sint64 NoSeek(SDL_RWops* rw, Sint64, int) { return VectorSize(rw); }
int CloseStream(SDL_RWops* rw) {
    // Frees just the stream object; the vector stays with Encode().
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(SDL_Surface* surface) {
    std::vector<uint8_t> out;
    if (!surface) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return out;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = VectorSize;
    rw->seek = NoSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = AppendBytes;
    rw->close = CloseStream;
    // The stream borrows this address, which holds because the stream is closed before Encode()
    // returns.
    rw->hidden.unknown.data1 = &out;
    // The final 1 makes SDL_image close the stream itself, so it must not be freed again here.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        Log::Error(std::string("PNG encoding failed: ") + IMG_GetError());
        // Drops partial output, so that empty stays the sign of failure.
        out.clear();
    }
    return out;
}

bool PngWriter::Write(SDL_Surface* surface, const std::string& path) {
    std::vector<uint8_t> bytes = Encode(surface);
    // Encoding comes first, so a failure here leaves an existing file untouched.
    if (bytes.empty()) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // An error is not examined here: if the folder is still missing, opening the file fails and is
    // reported below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        Log::Error("cannot write picture " + path);
        return false;
    }
    return true;
}

}  // namespace fl
