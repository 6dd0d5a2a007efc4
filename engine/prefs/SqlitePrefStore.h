#pragma once
// The preference store on disk: one SQLite file, "prefs.sqlite3", in the app's data folder.
// Every write is committed when the call returns, so it survives the process being killed.
// A damaged file is moved aside (never deleted) and a fresh one started; when no file can be
// used at all, or a write fails, the values are kept in memory so the running game goes on.
#include <filesystem>
#include <map>

#include "engine/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fl {

class SqlitePrefStore : public PrefStore {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";

    explicit SqlitePrefStore(const std::filesystem::path& dataFolder);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // False when the values live in memory only for this session.
    bool onDisk() const { return db_ != nullptr; }

protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    void Write(const std::string& key, const PrefValue& value) override;
    void Clear() override;
    std::vector<std::string> ListKeys() override;

private:
    struct OpenProblem {
        std::string reason;
        bool damaged;  // the file itself is bad, as opposed to locked or out of reach
    };
    std::optional<OpenProblem> Open();
    void Close();
    bool MoveAside();
    bool Upsert(const std::string& key, const PrefValue& value);
    bool StepDeleteAll();
    bool SaveUnsaved();
    void LogFailure(const std::string& what);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;

    // Values the file does not hold yet (a write failed, or there is no file): they win
    // over the file, and are saved with the next write that gets through.
    std::map<std::string, PrefValue> unsaved_;
    // A delete-all the file has not had yet: until it has, the file's rows are not read.
    bool clearUnsaved_ = false;
};

}  // namespace fl
