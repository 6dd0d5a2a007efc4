/*
 * Hooks drawing, capturing and image encoding into a headless platform for as long as this object
 * lives. In each presented frame the platform first asks whether a picture is due, then calls the
 * painter, which draws once on a reused canvas and writes the files wanted. finish() belongs after
 * the run: it draws a last picture not yet made and reports whether any picture failed.
 */
#include "platform/HeadlessPictures.h"

#include <algorithm>
#include <cstdio>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "platform/HeadlessPlatform.h"
#include "platform/ImageAssets.h"
#include "platform/SoftwareCanvas.h"

namespace fl {

HeadlessPictures::HeadlessPictures(HeadlessPlatform& platform) : platform_(platform) {
    platform_.setPainter([this](Scene& s, const Screen& screen) { paint(s, screen, frame_); },
                         [this](uint64_t frame) {
                             // The painter is not given a frame number, so this question stores it
                             // for paint(); it has to be asked before the painter runs.
                             frame_ = frame;
                             bool last = !lastPath_.empty() && lastFrame_ >= 0 &&
                                         frame == static_cast<uint64_t>(lastFrame_);
                             return shots_.count(frame) > 0 || last;
                         });
    platform_.setCapturer([this](Scene& s, const Screen& screen, const std::string& path, int superSize) {
        // A factor below 1 counts as 1. With factor 2 a 540x960 screen is drawn at 1080x1920 on a
        // canvas of its own, leaving the shared one alone.
        int k = std::max(1, superSize);
        Guarded("screen capture " + path, [&] {
            SoftwareCanvas big(screen.width * k, screen.height * k);
            big.draw(s);
            if (big.writePng(path)) Log::Info("screen capture written: " + path);
        });
    });
    platform_.setImageEncoder(
        [](const std::string& name, int w, int h) { return ImageAssets::EncodePng(name, w, h); });
}

HeadlessPictures::~HeadlessPictures() {
    // The hooks hold this object's address, so they must be gone before it is. The platform
    // therefore has to outlive this object.
    platform_.setPainter(nullptr, nullptr);
    platform_.setCapturer(nullptr);
    platform_.setImageEncoder(nullptr);
}

std::string HeadlessPictures::ShotName(uint64_t frame) {
    char name[32];
    // Padded to six digits so that names sort in frame order; longer numbers are not cut.
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
    return name;
}

void HeadlessPictures::shootAt(std::set<uint64_t> frames, std::string folder) {
    shots_ = std::move(frames);
    folder_ = std::move(folder);
}

void HeadlessPictures::lastFrameTo(std::string path, int64_t lastFrame) {
    lastPath_ = std::move(path);
    lastFrame_ = lastFrame;
}

SoftwareCanvas& HeadlessPictures::canvas(const Screen& size) {
    // Rebuilt only when the screen size changes, since the frames of a run usually share one size.
    if (!canvas_ || canvas_->size().width != size.width || canvas_->size().height != size.height)
        canvas_ = std::make_unique<SoftwareCanvas>(size.width, size.height);
    return *canvas_;
}

void HeadlessPictures::paint(Scene& scene, const Screen& screen, uint64_t frame) {
    bool ok = Guarded("picture of frame " + std::to_string(frame), [&] {
        SoftwareCanvas& c = canvas(screen);
        c.draw(scene);
        // One drawing serves both files when the last frame is also a chosen shot.
        if (shots_.count(frame) && !c.writePng(folder_ + "/" + ShotName(frame))) failed_ = true;
        if (!lastPath_.empty() && lastFrame_ >= 0 && frame == static_cast<uint64_t>(lastFrame_)) {
            if (!c.writePng(lastPath_)) failed_ = true;
            lastWritten_ = true;
        }
    });
    // Failures stick: one bad picture makes finish() answer false even if later ones succeed.
    if (!ok) failed_ = true;
}

bool HeadlessPictures::finish(Scene* scene) {
    // Reached when the run's length was unknown, or when the run stopped before the expected last
    // frame.
    if (!lastPath_.empty() && !lastWritten_) {
        if (!scene) {
            Log::Error("no scene to draw for " + lastPath_);
            return false;
        }
        bool ok = Guarded("picture of the last frame", [&] {
            SoftwareCanvas& c = canvas(platform_.screen());
            c.draw(*scene);
            if (!c.writePng(lastPath_)) failed_ = true;
        });
        if (!ok) failed_ = true;
        // Set even after a failure, so a second finish() does not draw again.
        lastWritten_ = true;
    }
    return !failed_;
}

}  // namespace fl
