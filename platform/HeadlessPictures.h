#pragma once
// Pictures for a headless run, drawn on the software renderer only in the frames that need
// one, so long headless runs stay fast: shots at chosen frames into a folder
// (frame-000060.png ...), a picture of the last frame, the game's screen captures
// (enlarged by their factor) and its image-asset PNGs.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/Platform.h"

namespace fl {

class HeadlessPlatform;
class Scene;
class SoftwareCanvas;

class HeadlessPictures {
public:
    explicit HeadlessPictures(HeadlessPlatform& platform);
    ~HeadlessPictures();

    void shootAt(std::set<uint64_t> frames, std::string folder);
    // lastFrame < 0: the run's length is not known; the picture is drawn by finish().
    void lastFrameTo(std::string path, int64_t lastFrame);
    // Writes the last-frame picture if it is still owed. False when a picture failed.
    bool finish(Scene* scene);

    static std::string ShotName(uint64_t frame);

private:
    SoftwareCanvas& canvas(const Screen& size);
    void paint(Scene& scene, const Screen& screen, uint64_t frame);

    HeadlessPlatform& platform_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    std::set<uint64_t> shots_;
    std::string folder_;
    std::string lastPath_;
    int64_t lastFrame_ = -1;
    bool lastWritten_ = false;
    bool failed_ = false;
    uint64_t frame_ = 0;
};

}  // namespace fl
