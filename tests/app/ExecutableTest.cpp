/*
 * Checks the built game from the outside and its option handling from the inside. The Executable
 * tests start it through a shell with dummy SDL drivers, then look at the exit code and the store
 * left on disk. The CommandLineOptions tests call the parser and the default folder function
 * directly, with no process started.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

int runGame(const std::string& args) {
    // The arguments go in unquoted so that one string can carry several; a caller quotes its own
    // paths.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + FROSTLARK_EXE + "' " + args +
                      " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // A child ended by a signal has no exit code and gives -1, which matches none of the expected
    // codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path freshDir(const char* name) {
    // The process id keeps test processes running side by side out of each other's folders.
    fs::path d = fs::temp_directory_path() / (std::string("frostlark-exe-") + name + "-" + std::to_string(::getpid()));
    // Only clears the path; creating the folder is left to the game.
    fs::remove_all(d);
    return d;
}

TEST(Executable, HeadlessRunLeavesTheStoreInTheDataFolder) {
    fs::path d = freshDir("store");
    ASSERT_EQ(runGame("--headless --frames 30 --seed 3 --data-dir '" + d.string() + "'"), 0);
    ASSERT_TRUE(fs::exists(d / SqlitePrefStore::FILE_NAME));
    SqlitePrefStore store(d);
    EXPECT_EQ(store.GetInt("Frostlark4"), 1) << "the first-run set-up reached the store";
    EXPECT_EQ(store.GetInt("Sound"), 1);
    fs::remove_all(d);
}

TEST(Executable, BadOptionsExitWithUsageError) {
    for (const char* bad : {"--frames", "--frames -3", "--frames ten", "--seed x", "--bogus", "--data-dir ''"})
        EXPECT_EQ(runGame(bad), 2) << bad;
}

TEST(CommandLineOptions, ValuesAreRead) {
    auto r = app::ParseCommandLine({"--headless", "--frames", "30", "--seed", "7", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
}

TEST(CommandLineOptions, DataFolderDefaultsFollowXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may not survive the setenv below.
    std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(app::DefaultDataDir(), "/data/here/frostlark");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(app::DefaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/frostlark");
    // If the variable was not set before, the unsetenv above has already restored that state.
    if (oldXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace fl::test
