// The real executable: its options, headless pictures, and the window under a virtual display.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/HeadlessPictures.h"
#include "platform/PictureFile.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

// The status is the exit code, or -1 when the command could not be started or did not exit
// normally. The output holds stdout and stderr together.
struct Result {
    int status;
    std::string output;
};

Result Execute(const std::string& command) {
    Result r{-1, ""};
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    // pclose waits for the command and returns a wait status, which holds an exit code only after
    // a normal exit. Death by a signal becomes -1, so it cannot pass for the 0 or 2 the tests
    // expect.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

fs::path FreshDir(const std::string& name) {
    // The process id keeps test programs running at the same time out of each other's folders.
    // Removing the folder first clears leftovers from an earlier process that had the same id.
    fs::path d = fs::temp_directory_path() / ("frostlark-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Not one flat colour: a drawn frame of the showcase holds many.
void ExpectDrawn(const fs::path& png, int width, int height) {
    auto pic = Picture::Load(png.string());
    // A failed ASSERT leaves only this helper, which is enough to keep the null picture from being
    // read; the calling test goes on to its clean-up.
    ASSERT_TRUE(pic) << png;
    EXPECT_EQ(pic->width, width);
    EXPECT_EQ(pic->height, height);
    EXPECT_GT(pic->distinctColours(), 200u) << png << " looks blank";
}

const std::string kExe = FROSTLARK_EXE;

TEST(Executable, HelpListsEveryOption) {
    Result r = Execute(kExe + " --help");
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--headless", "--frames", "--seed", "--data-dir", "--size", "--fullscreen", "--screenshot",
                            "--shots", "--shot-frames", "--showcase", "--help"})
        EXPECT_NE(r.output.find(opt), std::string::npos) << opt;
}

TEST(Executable, BadOptionsAreRefusedWithAReason) {
    // Each string has one fault: a size without a height, a frame 0 among the shots, shots with no
    // frames named, a count that is not a number, and an unknown option.
    for (const char* args : {"--size 12", "--shot-frames 0,3 --shots /tmp", "--shots /tmp", "--frames x", "--bogus"}) {
        Result r = Execute(kExe + " " + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find("frostlark: "), std::string::npos) << args;
    }
}

TEST(Executable, HeadlessPicturesAtChosenFramesAndTheLast) {
    fs::path dir = FreshDir("shots");
    Result r = Execute(kExe + " --headless --showcase --frames 40 --size 270x480 --shots " + dir.string() +
                    " --shot-frames 5,30 --screenshot " + (dir / "last.png").string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files.insert(e.path().filename().string());
    // Comparing the whole set also catches pictures nobody asked for. The last frame's picture is
    // in the list because --screenshot points into the same folder.
    EXPECT_EQ(files, (std::set<std::string>{HeadlessPictures::ShotName(5), HeadlessPictures::ShotName(30), "last.png"}));
    ExpectDrawn(dir / HeadlessPictures::ShotName(30), 270, 480);
    ExpectDrawn(dir / "last.png", 270, 480);
    fs::remove_all(dir);
}

TEST(Executable, NoDisplayFallsBackToHeadless) {
    fs::path dir = FreshDir("nodisplay");
    // env removes both display variables for this one command only, so the test behaves the same
    // on a machine with a desktop.
    Result r = Execute("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy " + kExe +
                    " --showcase --frames 10 --screenshot " + (dir / "last.png").string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("No display found: running the headless demo"), std::string::npos) << r.output;
    // No --size is given here, so this also checks the default size of 540 × 960.
    ExpectDrawn(dir / "last.png", 540, 960);
    fs::remove_all(dir);
}

TEST(Executable, WindowOpensAndDrawsUnderAVirtualDisplay) {
    // popen runs its command through the shell, so the shell's own "command -v" works here; a
    // status other than 0 means the tool was not found.
    if (Execute("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = FreshDir("window");
    fs::path png = dir / "window.png";
    // The X server's GL and D-Bus libraries keep a few allocations to the end of the process;
    // they are not ours, so the leak check stays off for this one run.
    Result r = Execute("env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' " + kExe +
                    " --showcase --frames 60 --screenshot " + png.string());
    ASSERT_EQ(r.status, 0) << r.output;
    // The headless fallback would also exit with 0 and write a picture, so only the missing
    // message shows that a window was really used.
    EXPECT_EQ(r.output.find("No display found"), std::string::npos) << r.output;
    ExpectDrawn(png, 540, 960);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace fl
