/*
 * Keeps preferences in one SQLite table and falls back to a map in memory when the file cannot
 * take them. The constructor opens and checks the file, and on damage moves it aside and opens
 * once more; a null db_ afterwards means memory only. Reads look at the unsaved values first, then
 * at the file unless a delete-all is still pending. Writes first give the file what it missed, the
 * delete-all before the values.
 */
#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <tuple>

#include "engine/Log.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

// One row per key; exactly one of the two values is set, and integers fit in 32 bits.
constexpr const char* kSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL)),"
    " CHECK (int_value IS NULL OR (typeof(int_value) = 'integer'"
    "        AND int_value BETWEEN -2147483648 AND 2147483647))"
    ") WITHOUT ROWID";

using Column = std::tuple<std::string, std::string, int>;  // name, declared type, key position
// An existing table must yield exactly these columns in this order, or Open treats the file as
// damaged; 1 marks the first primary key column and 0 a column outside the key.
const std::vector<Column> kColumns = {
    {"key", "TEXT", 1}, {"int_value", "INTEGER", 0}, {"text_value", "TEXT", 0}};

// Files SQLite keeps beside the store; a stale one must never meet a fresh store file.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Cached statements are put back to a clean state however the use ends.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // A SELECT left unreset would keep its read transaction open. sqlite3_reset leaves bound
        // values in place, so those are cleared separately; Upsert counts on that.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call; the
    // explicit size keeps embedded zero bytes.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // Ask for the text before its size: the call may convert the value, and sqlite3_column_bytes
    // then gives the length of the converted text.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// First column of the first row of a one-off query ("" when there is no row).
bool QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc = sqlite3_step(statement);
    out = rc == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
    sqlite3_finalize(statement);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool ReadColumns(sqlite3* db, std::vector<Column>& out) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('prefs')", -1,
                           &statement, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        out.emplace_back(ColumnText(statement, 0), ColumnText(statement, 1),
                         sqlite3_column_int(statement, 2));
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

std::string LocalTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a name in use.
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(const fs::path& dataFolder) : path_(dataFolder / FILE_NAME) {
    const std::string inMemory = "; preferences are kept in memory for this session";
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec) {
        Log::Error("Preferences: cannot create the data folder " + dataFolder.string() + " (" +
                   ec.message() + ")" + inMemory);
        return;
    }
    auto problem = Open();
    if (!problem) return;
    // A locked or unreachable file may be sound, so it stays in place; Open has already closed the
    // handle, which leaves db_ null.
    if (!problem->damaged) {
        Log::Error("Preferences: store file " + path_.string() + " " + problem->reason + inMemory);
        return;
    }
    Log::Error("Preferences: store file " + path_.string() + " is damaged: " + problem->reason +
               "; moving it aside and starting a fresh one");
    if (!MoveAside()) {
        Log::Error("Preferences: store file " + path_.string() + " left in place" + inMemory);
        return;
    }
    problem = Open();
    if (problem)
        Log::Error("Preferences: fresh store file " + path_.string() + " " + problem->reason +
                   inMemory);
}

SqlitePrefStore::~SqlitePrefStore() {
    // A last chance for values whose write failed earlier.
    if (db_) SaveUnsaved();
    Close();
}

std::optional<SqlitePrefStore::OpenProblem> SqlitePrefStore::Open() {
    auto fail = [this](const std::string& what) {
        // The low byte is the primary result code: an extended 779 (SQLITE_CORRUPT_INDEX) would
        // give 779 & 0xff = 11, SQLITE_CORRUPT. Code and message are read before Close drops the
        // connection they belong to.
        int code = db_ ? (sqlite3_errcode(db_) & 0xff) : SQLITE_NOMEM;
        OpenProblem problem{what + " (" + (db_ ? sqlite3_errmsg(db_) : "out of memory") + ")",
                            code == SQLITE_NOTADB || code == SQLITE_CORRUPT};
        Close();
        return problem;
    };

    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return fail("cannot be opened");

    // Opening is lazy: the first statement is what reads the file. The checks come before
    // anything is written, so a file that fails them is moved aside exactly as it was found;
    // until they pass SQLite must not delete a journal it finds unusable on closing either.
    int keepJournal = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal);
    std::string text;
    if (!QueryText(db_, "PRAGMA quick_check", text)) return fail("cannot be read");
    if (text != "ok") {
        Close();
        return OpenProblem{"failed its integrity check (" + text + ")", true};
    }
    std::vector<Column> columns;
    if (!ReadColumns(db_, columns)) return fail("cannot be read");
    if (!columns.empty() && columns != kColumns) {
        Close();
        return OpenProblem{"holds a table \"prefs\" of another layout", true};
    }

    keepJournal = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal);
    // In WAL mode with synchronous=NORMAL a commit outlives a killed process, though a power cut
    // may undo the latest ones. The schema runs only when no prefs table was found.
    if (!QueryText(db_, "PRAGMA journal_mode=WAL", text) ||
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        (columns.empty() && sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK))
        return fail("cannot be set up");

    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) ==
               SQLITE_OK;
    };
    if (!prepare("SELECT int_value, text_value FROM prefs WHERE key = ?1", &select_) ||
        !prepare("INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3)",
                 &upsert_) ||
        !prepare("DELETE FROM prefs", &deleteAll_) || !prepare("SELECT key FROM prefs", &keys_))
        return fail("cannot be set up");
    return std::nullopt;
}

void SqlitePrefStore::Close() {
    // Works on a half-opened store as well, since finalizing or closing null does nothing.
    // Statements go before the connection they were prepared on.
    for (sqlite3_stmt** statement : {&select_, &upsert_, &deleteAll_, &keys_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePrefStore::MoveAside() {
    const std::string from = path_.string();
    const std::string base = from + ".corrupt-" + LocalTimeStamp();
    auto taken = [](const std::string& name) {
        if (Exists(name)) return true;
        for (const char* companion : kCompanions)
            if (Exists(name + companion)) return true;
        return false;
    };
    std::string aside = base;
    // When base is taken, the next names tried end in -2, -3 and so on. The companions' names must
    // be free too, because a rename would replace a file already there.
    for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);

    // Companions first: if one cannot move, the damaged file stays where it is too, so no
    // fresh store is ever started beside a stale journal.
    std::vector<std::pair<std::string, std::string>> moves;
    for (const char* companion : kCompanions) moves.emplace_back(from + companion, aside + companion);
    moves.emplace_back(from, aside);
    for (const auto& [source, target] : moves) {
        if (!Exists(source)) continue;
        std::error_code ec;
        fs::rename(source, target, ec);
        if (ec) {
            Log::Error("Preferences: cannot move " + source + " to " + target + " (" + ec.message() +
                       ")");
            return false;
        }
    }
    Log::Info("Preferences: damaged store file kept as " + aside);
    return true;
}

std::optional<PrefValue> SqlitePrefStore::Read(const std::string& key) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    // While a delete-all is pending, the rows still in the file count as deleted, so only unsaved_
    // may answer.
    if (!db_ || clearUnsaved_) return std::nullopt;

    ResetOnExit reset{select_};
    BindText(select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        LogFailure("cannot read \"" + key + "\"");
        return std::nullopt;
    }
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return ColumnText(select_, 1);
    sqlite3_int64 number = sqlite3_column_int64(select_, 0);
    // Open compares columns but not CHECK clauses, so a wider number can turn up: 2147483648 is
    // reported and read as missing instead of wrapping to -2147483648.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        Log::Error("Preferences: " + path_.string() + " holds " + std::to_string(number) +
                   " under \"" + key + "\", outside 32 bits; using the default");
        return std::nullopt;
    }
    return static_cast<int32_t>(number);
}

void SqlitePrefStore::Write(const std::string& key, const PrefValue& value) {
    // The backlog goes first: run after this upsert, a pending delete-all would wipe the new value
    // and an older unsaved value for the key would overwrite it. If a step fails, the value waits
    // in unsaved_, where Read finds it first.
    if (db_ && SaveUnsaved() && Upsert(key, value)) return;
    unsaved_[key] = value;
}

void SqlitePrefStore::Clear() {
    // Unsaved values are deleted as well, so a later write must not bring them back. Without a
    // file nothing else is left to delete, and the flag stays false.
    unsaved_.clear();
    clearUnsaved_ = db_ && !StepDeleteAll();
}

std::vector<std::string> SqlitePrefStore::ListKeys() {
    std::set<std::string> keys;
    if (db_ && !clearUnsaved_) {
        ResetOnExit reset{keys_};
        int rc;
        while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) keys.insert(ColumnText(keys_, 0));
        if (rc != SQLITE_DONE) LogFailure("cannot list its keys");
    }
    for (const auto& [key, value] : unsaved_) keys.insert(key);
    return {keys.begin(), keys.end()};
}

bool SqlitePrefStore::Upsert(const std::string& key, const PrefValue& value) {
    // A parameter left unbound is NULL, so exactly one value column is set. REPLACE swaps the
    // whole row: a key going from 7 to "x" ends as (NULL, "x"), with no old integer left to break
    // the table's CHECK.
    ResetOnExit reset{upsert_};
    BindText(upsert_, 1, key);
    if (auto* number = std::get_if<int32_t>(&value))
        sqlite3_bind_int(upsert_, 2, *number);
    else
        BindText(upsert_, 3, std::get<std::string>(value));
    if (sqlite3_step(upsert_) == SQLITE_DONE) return true;
    LogFailure("cannot save \"" + key + "\" (kept in memory until a later write gets through)");
    return false;
}

bool SqlitePrefStore::StepDeleteAll() {
    ResetOnExit reset{deleteAll_};
    if (sqlite3_step(deleteAll_) == SQLITE_DONE) return true;
    LogFailure("cannot delete its keys (kept in memory until a later write gets through)");
    return false;
}

bool SqlitePrefStore::SaveUnsaved() {
    if (clearUnsaved_) {
        if (!StepDeleteAll()) return false;
        clearUnsaved_ = false;
    }
    while (!unsaved_.empty()) {
        auto it = unsaved_.begin();
        if (!Upsert(it->first, it->second)) return false;
        // Erased only after its upsert succeeded: with three values waiting and the second
        // failing, the first has left the map and the other two wait for the next write.
        unsaved_.erase(it);
    }
    return true;
}

// Call it right after the failing statement, before another SQLite call replaces the connection's
// message.
void SqlitePrefStore::LogFailure(const std::string& what) {
    Log::Error("Preferences: " + path_.string() + " " + what + ": " + sqlite3_errmsg(db_));
}

}  // namespace fl
