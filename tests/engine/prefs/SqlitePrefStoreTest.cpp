// The on-disk store: durability, damaged files and failed writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

#include "engine/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

// These tests drive the SQLite store through real files: they prepare a folder, open a store on
// it, then judge the result by reopening the store, reading raw bytes or looking at captured log
// errors. Scopes matter throughout, because leaving one closes the store or ends the log capture
// before the next step looks at the files. Damaged files are made by the parameterized cases,
// while failed writes come from a second connection that holds SQLite's write lock.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // mismatch against non-empty bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any existing content. The temporary stream closes at the end of the statement, so the
// bytes are in the file when this returns.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives the same bytes for the same seed, so a test can rebuild what it wrote and compare. With
// 'a' (97) they begin 97, 128, 159, which is not the header SQLite expects; another seed shifts
// every byte.
std::string Garbage(char seed) {
    std::string bytes;
    for (int i = 0; i < 8192; ++i) bytes.push_back(static_cast<char>(seed + i * 31));
    return bytes;
}

// Runs SQL on the file through a connection of its own, as another tool would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves only this function, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // Freed only after the failure message has copied the text; freeing null is harmless.
    sqlite3_free(error);
    sqlite3_close(db);
}

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return dir.path() / SqlitePrefStore::FILE_NAME; }

    // Files the store moved aside, without their journal companions.
    std::vector<fs::path> asideFiles() const {
        // The whole name has to match, so an aside file ending in "-1" counts while one ending in
        // "-wal" does not.
        static const std::regex name(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
        // Directory iteration has no defined order.
        std::sort(found.begin(), found.end());
        return found;
    }

    test::TempDir dir;
};

TEST_F(SqlitePrefStoreTest, ValuesSurviveReopeningInANewDataFolder) {
    // Neither level exists yet, so the store has to create both.
    const fs::path folder = dir.path() / "data" / "nested";
    {
        SqlitePrefStore store(folder);
        // A store that fell back to memory would make the reopening below meaningless.
        ASSERT_TRUE(store.onDisk());
        store.SetInt("Frostlark3", 1);
        // Placed between writes to show that the deletion lasts too: Frostlark3 must be missing
        // after the reopening, and the later keys must not be.
        store.DeleteAll();
        store.SetInt("Gems", 250);
        store.SetInt("Gems", 260);
        store.SetString("Last Active Time", "12/23/2026 5:15:00 AM");
        store.SetString("digits", "123");
    }
    SqlitePrefStore store(folder);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Gems", "Last Active Time", "digits"}));
    EXPECT_EQ(store.GetInt("Gems"), 260);
    EXPECT_EQ(store.GetString("Last Active Time"), "12/23/2026 5:15:00 AM");
    // Text that looks like a number stays text.
    EXPECT_EQ(store.GetString("digits"), "123");
    EXPECT_EQ(store.GetInt("digits", -1), -1);
}

TEST_F(SqlitePrefStoreTest, WriteSurvivesTheProcessBeingKilledRightAfterIt) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePrefStore store(dir.path());
        store.SetInt("Gems", 42);
        store.SetString("Last Active Time", "12/23/2026 5:15:00 AM");
        // SIGKILL runs no destructors, so only what the two setters had already handed to the
        // system can survive.
        raise(SIGKILL);
        // Reached only if the signal fails; the exit status then makes the parent's check fail
        // instead of letting the child run on into the rest of the tests.
        _exit(1);
    }
    int status = 0;
    // The child must be gone before the parent opens the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    SqlitePrefStore store(dir.path());
    EXPECT_EQ(store.GetInt("Gems"), 42);
    EXPECT_EQ(store.GetString("Last Active Time"), "12/23/2026 5:15:00 AM");
}

struct DamagedFile {
    const char* name;
    // Returns nothing because gtest's ASSERT macros, used in one of the makers, need a void
    // function.
    std::function<void(const fs::path& file)> make;
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base.
class DamagedStoreFile : public SqlitePrefStoreTest,
                         public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedStoreFile, IsMovedAsideIntactAndAFreshStoreStarts) {
    GetParam().make(file());
    // SQLite names the write-ahead log by adding "-wal" to the database name. The bytes are taken
    // before the store opens, since opening moves the files.
    const char* parts[] = {"", "-wal"};
    std::map<std::string, std::string> before;
    for (const char* part : parts)
        if (fs::exists(file().string() + part)) before[part] = ReadBytes(file().string() + part);

    {
        LogCapture log;
        SqlitePrefStore store(dir.path());
        EXPECT_TRUE(store.onDisk());
        ASSERT_FALSE(log.errors().empty());
        EXPECT_NE(log.errors().front().find(file().string()), std::string::npos)
            << log.errors().front();
        store.SetInt("Gems", 5);
    }

    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // Each companion keeps its suffix on the new name, so the moved database and its log still
    // belong together.
    for (const auto& [part, bytes] : before) {
        SCOPED_TRACE(part);
        // Compared whole, not printed: the files are kilobytes of binary.
        EXPECT_TRUE(ReadBytes(aside[0].string() + part) == bytes);
    }

    // A second opening must find a sound file: no errors, and only the key written after the
    // damage.
    LogCapture log;
    SqlitePrefStore store(dir.path());
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"Gems"});
    EXPECT_EQ(store.GetInt("Gems"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStoreFile,
    ::testing::Values(
        DamagedFile{"GarbageWithJournal",
                    [](const fs::path& file) {
                        WriteBytes(file, Garbage('a'));
                        WriteBytes(file.string() + "-wal", Garbage('w'));
                    }},
        DamagedFile{"ForeignTableLayout",
                    [](const fs::path& file) {
                        // A valid database whose prefs table lacks the expected columns, so the
                        // damage is in the layout and not in the bytes.
                        RunSql(file,
                               "CREATE TABLE prefs (name TEXT, value BLOB);"
                               "INSERT INTO prefs VALUES ('Gems', x'00ff');");
                    }},
        DamagedFile{"BrokenPages",
                    [](const fs::path& file) {
                        // The layout is the right one here, with 500 rows from Key1 to Key500 to
                        // make the file span several pages.
                        RunSql(file,
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value "
                               "INTEGER, text_value TEXT) WITHOUT ROWID;"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 500) INSERT INTO prefs SELECT 'Key' || i, i, NULL FROM n;");
                        std::string bytes = ReadBytes(file);
                        // Guards the fill below, which writes up to byte 12288.
                        ASSERT_GT(bytes.size(), 3 * 4096u);
                        // Overwrites bytes 4112 to 12287. The first 4096, with SQLite's file
                        // header, stay intact, so the file still looks like a database at its
                        // start and the damage lies deeper.
                        std::fill(bytes.begin() + 4096 + 16, bytes.begin() + 3 * 4096, '\xA5');
                        WriteBytes(file, bytes);
                    }}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefStoreTest, AnEarlierDamagedFileIsNeverOverwritten) {
    WriteBytes(file(), Garbage('a'));
    { SqlitePrefStore store(dir.path()); }
    // Replaces the fresh database left by the first opening, so the second one has damage of its
    // own to move. The two moves follow closely and must still get different names.
    WriteBytes(file(), Garbage('b'));
    { SqlitePrefStore store(dir.path()); }

    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 2u);
    // A set ignores which file got which name, and would shrink to one entry if both held the same
    // bytes.
    std::set<std::string> contents;
    for (const auto& path : aside) contents.insert(ReadBytes(path));
    EXPECT_TRUE(contents == (std::set<std::string>{Garbage('a'), Garbage('b')}));
}

TEST_F(SqlitePrefStoreTest, UnusableDataFolderFallsBackToMemory) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created,
    // even by root.
    WriteBytes(dir.path() / "not-a-folder", "x");
    LogCapture log;
    SqlitePrefStore store(dir.path() / "not-a-folder" / "data");

    EXPECT_FALSE(store.onDisk());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("not-a-folder"), std::string::npos) << log.errors()[0];
    store.SetInt("Gems", 9);
    store.SetString("Last Active Time", "now");
    EXPECT_EQ(store.GetInt("Gems"), 9);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Gems", "Last Active Time"}));
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    // The fallback must leave the obstructing file as it was.
    EXPECT_EQ(ReadBytes(dir.path() / "not-a-folder"), "x");
}

// Another connection holding the write lock makes every write of the store fail (root ignores
// file permissions, a lock it cannot).
class FailedWrites : public SqlitePrefStoreTest {
protected:
    void SetUp() override {
        store = std::make_unique<SqlitePrefStore>(dir.path());
        store->SetInt("Gems", 1);
        store->SetInt("Sound", 1);
    }
    void TearDown() override {
        // Covers a test that stopped early with the lock held. It runs before the store is
        // destroyed, so closing the store does not meet the lock.
        if (locker) Unlock();
    }
    void Lock() {
        ASSERT_EQ(sqlite3_open(file().c_str(), &locker), SQLITE_OK);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for its first write and
        // block nobody.
        ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
        // Null tells TearDown that there is nothing left to release.
        locker = nullptr;
    }
    void Reopen() {
        // The old store has to close first, as closing may save pending writes. Assignment alone
        // would open the new store before destroying the old one.
        store.reset();
        store = std::make_unique<SqlitePrefStore>(dir.path());
    }

    std::unique_ptr<SqlitePrefStore> store;
    sqlite3* locker = nullptr;
};

TEST_F(FailedWrites, AreLoggedKeptForTheGameAndSavedByALaterWrite) {
    Lock();
    {
        LogCapture log;
        store->SetInt("Gems", 7);
        store->SetString("Last Active Time", "now");
        ASSERT_FALSE(log.errors().empty());
        // The first error must name both the key and the file.
        EXPECT_NE(log.errors().front().find("Gems"), std::string::npos) << log.errors().front();
        EXPECT_NE(log.errors().front().find(file().string()), std::string::npos);
    }
    EXPECT_EQ(store->GetInt("Gems"), 7);
    EXPECT_EQ(store->GetString("Last Active Time"), "now");
    // Sound, written before the lock, is listed alongside the two unsaved keys.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Gems", "Last Active Time", "Sound"}));

    Unlock();
    store->SetInt("Music", 0);
    Reopen();
    EXPECT_EQ(store->GetInt("Gems"), 7);
    EXPECT_EQ(store->GetString("Last Active Time"), "now");
    // The default -1 tells a stored 0 from an absent key.
    EXPECT_EQ(store->GetInt("Music", -1), 0);
}

TEST_F(FailedWrites, AreSavedWhenTheStoreIsClosed) {
    Lock();
    store->SetInt("Gems", 7);
    Unlock();
    // No write comes between the unlock and this, so only closing the store can save the 7; if it
    // did not, the 1 from SetUp would be read.
    Reopen();
    EXPECT_EQ(store->GetInt("Gems"), 7);
}

TEST_F(FailedWrites, AFailedDeleteAllStillHidesTheOldValues) {
    Lock();
    {
        LogCapture log;
        store->DeleteAll();
        EXPECT_FALSE(log.errors().empty());
    }
    // Gems and Sound are still in the file, as the deletion failed, yet the store must act as if
    // they were gone.
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_EQ(store->GetInt("Gems", -1), -1);
    // Set while the lock still holds, after the failed deletion. Saving has to keep that order: a
    // deletion applied last would take Frostlark4 with it.
    store->SetInt("Frostlark4", 1);

    Unlock();
    store->SetInt("Music", 1);
    Reopen();
    // Gems and Sound missing shows that the deletion reached the file in the end.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Frostlark4", "Music"}));
}

}  // namespace
}  // namespace fl
