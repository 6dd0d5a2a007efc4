/*
 * Turns asset names into file paths and contents, and finds a usable font file. The two folder
 * searches run once each and their results stay for the whole process, so a folder or font added
 * later is not noticed. Read() goes through PathOf(), which in turn asks AssetDir().
 */
#include "platform/AssetLocator.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/Log.h"

namespace fl {

namespace fs = std::filesystem;

namespace {

// The error_code form makes a failed lookup count as "not there" instead of throwing.
bool IsDir(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}
bool IsFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

std::string FindAssetDir() {
    if (IsDir(FROSTLARK_ASSET_DIR)) return FROSTLARK_ASSET_DIR;
    // Tried relative to the working folder, and made absolute so that a later change of that
    // folder does not break the stored path.
    for (const char* c : {"assets", "../assets", "../../assets"})
        if (IsDir(c)) return fs::absolute(c).string();
    Log::Error(std::string("asset folder not found (looked in ") + FROSTLARK_ASSET_DIR +
               " and ./assets): every sprite will show as a placeholder");
    return FROSTLARK_ASSET_DIR;
}

std::string FindFont(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string baked = bold ? FROSTLARK_FONT_BOLD_PATH : FROSTLARK_FONT_PATH;
    if (IsFile(baked)) return baked;
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                            "/usr/local/share/fonts", "/usr/share/fonts"}) {
        std::string p = std::string(dir) + "/" + file;
        if (IsFile(p)) return p;
    }
    Log::Error(std::string("font ") + file +
               " not found (install the package fonts-dejavu-core): texts will show as placeholders");
    return "";
}

}  // namespace

const std::string& AssetLocator::AssetDir() {
    static const std::string dir = FindAssetDir();
    return dir;
}

std::string AssetLocator::PathOf(const std::string& name) {
    // The test for ".." is on the plain text, so a name such as "a..b" is refused too.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return "";
    std::string file = name;
    // "coin" becomes "coin.svg" and "coin.svg" stays as it is. The length test comes first because
    // size() - 4 would wrap round on a shorter name.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) file += ".svg";
    return AssetDir() + "/" + file;
}

std::optional<std::string> AssetLocator::Read(const std::string& name) {
    std::string path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        // Shared by all calls, hence the lock; insert() reports true only the first time a name is
        // added.
        static std::mutex m;
        static std::set<std::string> told;
        std::lock_guard lock(m);
        if (told.insert(name).second)
            Log::Error("missing image asset '" + name + "' (" + (path.empty() ? "bad name" : path) +
                       "): drawing a placeholder");
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string& AssetLocator::FontPath(bool bold) {
    // Both faces are looked up on the first call, whichever one is asked for. A missing bold face
    // falls back to the regular one.
    static const std::string regular = FindFont(false);
    static const std::string boldFace = FindFont(true);
    return bold && !boldFace.empty() ? boldFace : regular;
}

}  // namespace fl
