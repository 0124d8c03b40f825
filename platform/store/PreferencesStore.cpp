/*
 * Keeps string preferences in one SQLite table and buffers changes in memory until Save() writes
 * them in a single transaction. Reads look at the pending changes first and then at the committed
 * rows, so a caller sees its own unsaved writes. The constructor settles the mode: a sound file is
 * opened for writing, a foreign or damaged one is moved aside and replaced, one that cannot be
 * written is only read, and the last resort is a database in memory. Opening replaces the shared
 * connection together with its prepared statements, which are finalized before the connection
 * closes.
 */
#include "platform/store/PreferencesStore.hpp"

#include "platform/core/Log.hpp"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <string_view>
#include <system_error>

namespace Platform::Store {

namespace {

// Owns one prepared statement and finalizes it at the end. Copying is barred because two owners
// would finalize the same handle. A failed prepare leaves the handle null, which the bool
// conversion reports.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
            LOG_ERROR("store: cannot prepare statement: {}", sqlite3_errmsg(db));
            _stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() const { return _stmt; }
    explicit operator bool() const { return _stmt != nullptr; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

// Resets a statement when it leaves scope, so it holds no read lock between calls.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        // A reset alone keeps the bound values; clearing them stops one call's key or value from
        // leaking into the next.
        sqlite3_clear_bindings(stmt);
    }
};

// Binds by length, so text with embedded zero bytes stays whole. SQLITE_TRANSIENT makes SQLite
// copy the bytes, so `text` may go away after the call. Indexes start at 1, as in ?1.
bool BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Hands the result code back in `rc`, so Open() can tell damage from other failures.
bool Exec(sqlite3* db, const char* sql, int& rc) {
    char* error = nullptr;
    rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        LOG_WARN("store: '{}' failed: {}", sql, error ? error : sqlite3_errstr(rc));
        // SQLite allocated the message, so its own function must free it; null is accepted.
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Local time down to the second. Two calls within one second give the same text, which is why
// MoveAside() adds a counter.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

// The statements of one connection, prepared once and reused. They need the prefs table to exist,
// so Open() builds them after creating it, and they must be gone before the connection is closed.
struct PreferencesStore::Statements {
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    Statement begin;
    Statement commit;
    Statement rollback;

    // BEGIN IMMEDIATE takes the write lock up front, so a locked file fails a save before any row
    // is changed.
    explicit Statements(sqlite3* db)
            : select(db, "SELECT value FROM prefs WHERE key = ?1"),
              upsert(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                     "excluded.value"),
              remove(db, "DELETE FROM prefs WHERE key = ?1"),
              removeAll(db, "DELETE FROM prefs"),
              begin(db, "BEGIN IMMEDIATE"),
              commit(db, "COMMIT"),
              rollback(db, "ROLLBACK") {}

    // A writable open needs all of them; OpenReadOnly() asks only for `select`.
    bool Ok() const { return select && upsert && remove && removeAll && begin && commit && rollback; }
};

PreferencesStore::PreferencesStore(std::filesystem::path file, std::string vfs)
        : _file(std::move(file)), _vfs(std::move(vfs)) {
    // Without a path there is no file to check, move aside or recover.
    if (_file.empty()) {
        Open(":memory:");
        return;
    }
    OpenResult result = Open(_file.string());
    if (result == OpenResult::Foreign) {
        MoveAside("it holds tables of another program", "foreign");
        // If the move failed, the foreign file is still in place and this open reports Foreign
        // again; the code below then ends in memory, since OpenReadOnly() accepts only our own
        // layout.
        result = Open(_file.string());
    } else if (result == OpenResult::Damaged) {
        std::filesystem::path aside = MoveAside("not a database or damaged", "damaged");
        result = Open(_file.string());
        // Recovery saves into the current store, so the fresh file must be open first.
        if (result == OpenResult::Ok) {
            Recover(aside);
        }
    }
    if (result == OpenResult::Ok) {
        _persistent = true;
        return;
    }
    std::error_code ec;
    // A file another program holds locked may be changing under us: not even read it.
    const int primary = _openError & 0xff;
    const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    if (!busy && std::filesystem::exists(_file, ec) && OpenReadOnly()) {
        _persistent = true;
        _readOnly = true;
        LOG_WARN(
                "store: {} cannot be written; playing with its saved values, changes are kept in memory and each "
                "save tries again",
                _file.string());
        return;
    }
    LOG_ERROR("store: cannot use {}; preferences are kept in memory for this run and not saved", _file.string());
    // Reads and saves go on working against this database, but it vanishes when the connection
    // closes.
    Open(":memory:");
}

// Unsaved changes are not written here; the owner must call Save() first. A pending DeleteAll()
// counts as one change, so with two keys set after it the log says 3.
PreferencesStore::~PreferencesStore() {
    if (HasPendingChanges()) {
        LOG_INFO("store: {} unsaved change(s) dropped at close", _pending.size() + (_clearAll ? 1 : 0));
    }
    Close();
}

namespace {
// Only these two codes condemn a file. A lock, a missing permission or an I/O error says nothing
// about its content, so such a file is not moved aside.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}
}  // namespace

namespace {

// Our layout is one table "prefs" with the columns key and value; an empty file is a new store.
// Anything else belongs to another program and must not be touched (even the switch to WAL
// rewrites the file's header).
enum class Layout { Empty, Ours, Foreign, Unreadable };

// Judges the file from its schema alone and writes nothing. For Unreadable, `rc` holds the error;
// for the other results it is SQLITE_OK.
Layout ReadLayout(sqlite3* db, int& rc) {
    // Names SQLite reserves for itself are skipped. The object type is not filtered, so prefs plus
    // one index of its own counts 2 and is Foreign.
    Statement tables(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
    // Opening a connection does not yet read the file, so one that is not a database can first
    // show itself here.
    if (!tables) {
        rc = sqlite3_errcode(db);
        return Layout::Unreadable;
    }
    int count = 0;
    bool prefs = false;
    while ((rc = sqlite3_step(tables.Get())) == SQLITE_ROW) {
        ++count;
        auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.Get(), 0));
        prefs = prefs || (name != nullptr && std::string_view(name) == "prefs");
    }
    // The loop also ends on an error, and a count cut short must not be taken for Empty or
    // Foreign.
    if (rc != SQLITE_DONE) {
        return Layout::Unreadable;
    }
    rc = SQLITE_OK;
    if (count == 0) {
        return Layout::Empty;
    }
    if (count != 1 || !prefs) {
        return Layout::Foreign;
    }
    Statement columns(db, "SELECT name FROM pragma_table_info('prefs')");
    if (!columns) {
        rc = sqlite3_errcode(db);
        return Layout::Unreadable;
    }
    bool key = false;
    bool value = false;
    while ((rc = sqlite3_step(columns.Get())) == SQLITE_ROW) {
        auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.Get(), 0));
        std::string_view column = name != nullptr ? name : "";
        key = key || column == "key";
        value = value || column == "value";
    }
    if (rc != SQLITE_DONE) {
        return Layout::Unreadable;
    }
    rc = SQLITE_OK;
    // Both columns are required; extra ones are tolerated.
    return key && value ? Layout::Ours : Layout::Foreign;
}

// PRAGMA quick_check; answers "ok" or the faults (or the error that stopped it) on one line.
std::string QuickCheck(sqlite3* db, bool& damaged) {
    Statement check(db, "PRAGMA quick_check");
    if (!check) {
        // `damaged` is set only for codes that mean a broken file, so a check stopped by a lock
        // does not get the file moved aside.
        damaged = IsDamage(sqlite3_errcode(db));
        return sqlite3_errmsg(db);
    }
    std::string result;
    int step;
    while ((step = sqlite3_step(check.Get())) == SQLITE_ROW) {
        if (!result.empty()) {
            result += "; ";
        }
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        result += text ? text : "";
    }
    if (step != SQLITE_DONE) {
        result += sqlite3_errmsg(db);
        damaged = IsDamage(step);
    } else if (result != "ok") {
        damaged = true;  // quick_check found faults in the file itself
    }
    for (char& ch : result) {
        ch = ch == '\n' ? ' ' : ch;
    }
    return result.substr(0, 300);
}

}  // namespace

// Makes `target` the current writable connection, or leaves none open. The layout is read before
// the first statement that writes, so a foreign file stays untouched. `quiet` mutes the open and
// read warnings for the retry a save makes. _openError keeps the code the constructor uses to
// recognise a locked file.
PreferencesStore::OpenResult PreferencesStore::Open(const std::string& target, bool quiet) {
    Close();
    const char* vfs = _vfs.empty() ? nullptr : _vfs.c_str();
    // A missing file is created empty, which ReadLayout() then reports as Empty; a null vfs
    // selects SQLite's default.
    int rc = sqlite3_open_v2(target.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    _openError = rc;
    if (rc != SQLITE_OK) {
        if (!quiet) {
            LOG_WARN("store: cannot open {}: {}", target, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
        }
        // A failed open can still hand out a handle, which has to be closed; its message is read
        // before that.
        Close();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(_db, 1);
    // Another connection to the same file (a second store, a tool) may briefly hold the lock.
    sqlite3_busy_timeout(_db, 2000);

    int rc2 = SQLITE_OK;
    const Layout layout = ReadLayout(_db, rc2);
    _openError = rc2;
    bool damaged = layout == Layout::Unreadable && IsDamage(rc2);
    bool ok = layout == Layout::Empty || layout == Layout::Ours;
    if (layout == Layout::Foreign) {
        LOG_WARN("store: {} holds tables that are not a preferences store", target);
        Close();
        return OpenResult::Foreign;
    }
    if (layout == Layout::Unreadable && !quiet) {
        LOG_WARN("store: cannot read {}: {}", target, sqlite3_errstr(rc2));
    }
    if (ok) {
        const std::string result = QuickCheck(_db, damaged);
        if (result != "ok") {
            LOG_WARN("store: {} failed its check: {}", target, result);
            ok = false;
        }
    }
    // WAL: a commit appends to the log and is atomic; NORMAL syncs at checkpoints, which keeps
    // every commit across a crash of the program and the file consistent across power loss.
    ok = ok && Exec(_db, "PRAGMA journal_mode=WAL", rc2) && Exec(_db, "PRAGMA synchronous=NORMAL", rc2) &&
         Exec(_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
              rc2);
    // The code from reading the layout takes precedence; a later one is stored only when that step
    // went well.
    if (!ok && _openError == SQLITE_OK) {
        _openError = rc2;
    }
    damaged = damaged || (!ok && IsDamage(rc2));
    if (ok) {
        // Prepared last, because the statements name the table created just above.
        _statements = std::make_unique<Statements>(_db);
        ok = _statements->Ok();
    }
    if (!ok) {
        Close();
        return damaged ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

// Tries each address in turn and keeps the first connection that shows our layout and can prepare
// the select. An empty database does not qualify, as it has no prefs table to read.
bool PreferencesStore::OpenReadOnly() {
    // A WAL file in a folder we cannot write has no shared-memory index to read through; the
    // immutable form reads the main file alone (what a clean close left in it).
    const std::string path = _file.string();
    const std::string uris[] = {"file:" + path + "?mode=ro", "file:" + path + "?immutable=1"};
    for (const std::string& uri : uris) {
        // Also drops what the previous attempt opened, statements included.
        Close();
        const char* vfs = _vfs.empty() ? nullptr : _vfs.c_str();
        if (sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs) != SQLITE_OK) {
            continue;
        }
        sqlite3_extended_result_codes(_db, 1);
        int rc = SQLITE_OK;
        if (ReadLayout(_db, rc) == Layout::Ours) {
            _statements = std::make_unique<Statements>(_db);
            if (_statements->select) {
                return true;
            }
        }
    }
    Close();
    return false;
}

// Called by Save() on a read-only store. Open() closes the reading connection first, so when it
// fails the file must be opened for reading again or committed values could no longer be read.
// Pending changes are untouched either way.
bool PreferencesStore::ReopenForWriting() {
    if (Open(_file.string(), true) == OpenResult::Ok) {
        _readOnly = false;
        LOG_INFO("store: {} can be written again", _file.string());
        return true;
    }
    if (!OpenReadOnly()) {
        LOG_ERROR("store: {} cannot be read any more; values saved before stay in it", _file.string());
    }
    return false;
}

// Gathers the rows of `source` in memory, adds them to the pending changes and saves them into the
// current store. Returns the number of rows gathered, or 0 when there were none or the save
// failed. With `check` set, a file that fails its quick check contributes nothing; without it,
// whatever can still be read is taken.
std::size_t PreferencesStore::CopyRowsFrom(const std::filesystem::path& source, bool check) {
    sqlite3* src = nullptr;
    const char* vfs = _vfs.empty() ? nullptr : _vfs.c_str();
    std::error_code ec;
    const std::filesystem::path index(source.string() + "-shm");
    // Reading a WAL database can create this index beside it, so its earlier presence is noted to
    // know whether to remove it afterwards.
    const bool hadIndex = std::filesystem::exists(index, ec);
    if (sqlite3_open_v2(source.c_str(), &src, SQLITE_OPEN_READONLY, vfs) != SQLITE_OK) {
        sqlite3_close_v2(src);
        return 0;
    }
    // Keyed by name, so the two passes below cannot add a key twice.
    std::map<std::string, std::string> rows;
    auto take = [&rows](sqlite3_stmt* stmt) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        auto* v = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        std::string key(k ? k : "", k ? static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)) : 0);
        if (k != nullptr && v != nullptr) {
            rows[key].assign(v, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
        }
        return key;
    };
    bool damaged = false;
    if (!check || QuickCheck(src, damaged) == "ok") {
        // Forwards until the first unreadable page, then backwards from the end down to the last
        // key read: one damaged stretch costs only the keys stored on it.
        std::optional<std::string> lastForward;
        bool complete = false;
        if (Statement read(src, "SELECT key, value FROM prefs ORDER BY key"); read) {
            int rc;
            while ((rc = sqlite3_step(read.Get())) == SQLITE_ROW) {
                lastForward = take(read.Get());
            }
            complete = rc == SQLITE_DONE;
        }
        if (!complete) {
            // With keys a to f and c and d unreadable, the first pass yields a and b, and this one
            // f and e before it meets the damage.
            if (Statement read(src, "SELECT key, value FROM prefs ORDER BY key DESC"); read) {
                while (sqlite3_step(read.Get()) == SQLITE_ROW) {
                    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 0));
                    // The backward pass has met the keys already taken: with lastForward at b, it
                    // stops on reaching b. If the first pass read nothing, it runs until the rows
                    // end or fail.
                    if (lastForward && k != nullptr && std::string_view(k) <= *lastForward) {
                        break;
                    }
                    take(read.Get());
                }
            }
        }
    }
    sqlite3_close_v2(src);
    if (!hadIndex) {
        std::filesystem::remove(index, ec);  // made by this read; the source stays as it was
    }
    if (rows.empty()) {
        return 0;
    }
    for (auto& [key, value] : rows) {
        // emplace() leaves an existing pending change alone, so that change wins over the
        // recovered value.
        _pending.emplace(key, std::move(value));
    }
    // After a failed save the rows stay pending, and a later Save() can still write them.
    return Save() ? rows.size() : 0;
}

// Fills the fresh store from the best source left: the damaged file itself, then the newer backup,
// then the older one. The first that yields at least one saved value ends the search. An empty
// path means the file could not be moved, so only the backups are tried.
void PreferencesStore::Recover(const std::filesystem::path& damaged) {
    if (!damaged.empty()) {
        if (std::size_t n = CopyRowsFrom(damaged, false); n > 0) {
            LOG_WARN("store: recovered {} value(s) from the damaged file {}", n, damaged.string());
            return;
        }
    }
    for (int generation = 1; generation <= 2; ++generation) {
        std::error_code ec;
        const std::filesystem::path backup = BackupFile(generation);
        if (!std::filesystem::exists(backup, ec)) {
            continue;
        }
        // Unlike the damaged file, a backup must pass its check before any row is taken from it.
        if (std::size_t n = CopyRowsFrom(backup, true); n > 0) {
            LOG_WARN("store: nothing could be read from the damaged file; restored {} value(s) from {}", n,
                     backup.string());
            return;
        }
        LOG_WARN("store: backup {} is not usable either", backup.string());
    }
    LOG_ERROR("store: no value could be recovered; starting from nothing");
}

// Generation 1 is the newer copy, 2 the one before: a store named prefs.db has prefs.db.backup-1
// and prefs.db.backup-2.
std::filesystem::path PreferencesStore::BackupFile(int generation) const {
    return std::filesystem::path(_file.string() + ".backup-" + std::to_string(generation));
}

// Builds the copy under a temporary name and rotates only when it is complete, so a failed copy
// leaves both existing backups as they were.
void PreferencesStore::WriteBackup() {
    const std::filesystem::path temp(_file.string() + ".backup-new");
    std::error_code ec;
    // Clears a leftover of an interrupted backup, so the copy starts from an empty file.
    std::filesystem::remove(temp, ec);
    sqlite3* dest = nullptr;
    const char* vfs = _vfs.empty() ? nullptr : _vfs.c_str();
    bool ok = sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs) == SQLITE_OK;
    if (ok) {
        // Copying through the connection includes commits that still sit in the write-ahead log,
        // which a plain copy of the main file would miss.
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", _db, "main");
        ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // The finish call stands first so that it runs, and releases the backup, even when the
        // step failed.
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        // The copy is a whole database in its own file: no log left beside it.
        int rc = SQLITE_OK;
        ok = ok && Exec(dest, "PRAGMA journal_mode=DELETE", rc);
    }
    if (!ok) {
        LOG_WARN("store: backup of {} failed: {}", _file.string(), dest ? sqlite3_errmsg(dest) : "cannot open");
    }
    sqlite3_close_v2(dest);
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return;
    }
    // The older copy is replaced by the newer one. At the first backup there is nothing to rotate;
    // that error is overwritten by the next rename, whose result is the one checked.
    std::filesystem::rename(BackupFile(1), BackupFile(2), ec);
    std::filesystem::rename(temp, BackupFile(1), ec);
    if (ec) {
        LOG_WARN("store: backup of {} could not be put in place: {}", _file.string(), ec.message());
    }
}

// Statements go first, since they belong to the connection. The pointer is nulled, so calling this
// again is harmless.
void PreferencesStore::Close() {
    _statements.reset();
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

// Renames the store's file out of the way instead of deleting it, so Recover() or a person can
// still read it. Returns the new path, or an empty one when there was no file or the rename
// failed. No connection may be open on the file; a failed Open() has closed its own.
std::filesystem::path PreferencesStore::MoveAside(const std::string& reason, const std::string& tag) {
    std::string base = _file.string();
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) {
        return {};
    }
    std::string aside = base + "." + tag + "-" + Timestamp();
    // A name already taken gets a counter, starting with -2, so an earlier file set aside is not
    // overwritten.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = base + "." + tag + "-" + Timestamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        LOG_ERROR("store: {} is unusable ({}) and could not be moved to {}: {}", base, reason, aside, ec.message());
        return {};
    }
    // The log belongs to the moved file: keep it beside it. The shared-memory index is
    // rebuilt from the log, so it is simply dropped.
    std::filesystem::rename(base + "-wal", aside + "-wal", ec);
    std::filesystem::remove(base + "-shm", ec);
    LOG_ERROR("store: {} is unusable ({}); moved it to {} and started a fresh store", base, reason, aside);
    return aside;
}

// Looks only at the database, not at single pending changes. A pending DeleteAll() hides every
// row, although they stay in the file until the next save.
std::optional<std::string> PreferencesStore::ReadCommitted(const std::string& key) const {
    if (_clearAll || !_statements) {
        return std::nullopt;
    }
    sqlite3_stmt* stmt = _statements->select.Get();
    ResetOnExit reset{stmt};
    if (!BindText(stmt, 1, key)) {
        return std::nullopt;
    }
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Asked after the text was fetched, so it is the byte length of that UTF-8 text.
        int size = sqlite3_column_bytes(stmt, 0);
        return std::string(text ? text : "", static_cast<std::size_t>(size));
    }
    // SQLITE_DONE just means that the key is absent. A real error is logged, yet the caller gets
    // the same empty answer and falls back to its default.
    if (rc != SQLITE_DONE) {
        LOG_WARN("store: reading '{}' failed: {}", key, sqlite3_errmsg(_db));
    }
    return std::nullopt;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& def) const {
    // An entry without a value is a pending deletion: the default is returned even though the old
    // row is still in the file.
    if (auto it = _pending.find(key); it != _pending.end()) {
        return it->second ? *it->second : def;
    }
    return ReadCommitted(key).value_or(def);
}

// A key set to an empty string exists; only a missing row or a pending deletion answers false.
bool PreferencesStore::HasKey(const std::string& key) const {
    if (auto it = _pending.find(key); it != _pending.end()) {
        return it->second.has_value();
    }
    return ReadCommitted(key).has_value();
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) { _pending[key] = value; }

// Recorded without looking whether the key exists; deleting an absent row does no harm at the
// save.
void PreferencesStore::DeleteKey(const std::string& key) { _pending[key] = std::nullopt; }

// Earlier pending changes are dropped because the clear covers them, while later ones are kept:
// set a, DeleteAll(), set b, then Save() leaves only b.
void PreferencesStore::DeleteAll() {
    _pending.clear();
    _clearAll = true;
}

// Writes all pending changes or none. On failure they stay pending, so calling again retries the
// same set. With nothing pending it succeeds without touching the file.
bool PreferencesStore::Save() {
    if (!HasPendingChanges()) {
        return true;
    }
    if (_readOnly && !ReopenForWriting()) {
        return false;
    }
    if (!_statements) {
        return false;
    }
    // Runs one statement that returns no rows. The error text is read before the guard resets the
    // statement, and the reset makes it ready for the next key.
    auto step = [this](sqlite3_stmt* stmt) {
        ResetOnExit reset{stmt};
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            LOG_ERROR("store: save failed: {}", sqlite3_errmsg(_db));
            return false;
        }
        return true;
    };
    if (!step(_statements->begin.Get())) {
        return false;
    }
    // The clear must precede the upserts, or it would delete the values set after DeleteAll().
    bool ok = !_clearAll || step(_statements->removeAll.Get());
    for (auto it = _pending.begin(); ok && it != _pending.end(); ++it) {
        if (it->second) {
            sqlite3_stmt* stmt = _statements->upsert.Get();
            ok = BindText(stmt, 1, it->first) && BindText(stmt, 2, *it->second) && step(stmt);
        } else {
            sqlite3_stmt* stmt = _statements->remove.Get();
            ok = BindText(stmt, 1, it->first) && step(stmt);
        }
    }
    ok = ok && step(_statements->commit.Get());
    if (!ok) {
        // Some errors make SQLite roll back by itself, while others, such as a commit that found
        // the file locked, leave the transaction open. An open one must be ended here, or the
        // BEGIN of the next save would fail.
        if (!sqlite3_get_autocommit(_db)) {
            step(_statements->rollback.Get());
        }
        return false;
    }
    // Forgotten only once the commit has succeeded; from here reads find the values in the table.
    _pending.clear();
    _clearAll = false;
    if (_backupDue && _persistent) {
        // Cleared before the copy, so a failed backup is not repeated by the next save. Coming
        // after the commit, the backup includes the values just saved.
        _backupDue = false;
        WriteBackup();
    }
    return true;
}

}  // namespace Platform::Store
