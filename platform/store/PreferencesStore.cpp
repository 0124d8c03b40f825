#include "platform/store/PreferencesStore.hpp"

#include "platform/core/Log.hpp"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

namespace Platform::Store {

namespace {

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
            spdlog::error("store: cannot prepare statement: {}", sqlite3_errmsg(db));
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
        sqlite3_clear_bindings(stmt);
    }
};

bool BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
    char* error = nullptr;
    rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        spdlog::warn("store: '{}' failed: {}", sql, error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        return false;
    }
    return true;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

struct PreferencesStore::Statements {
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    Statement begin;
    Statement commit;
    Statement rollback;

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

    bool Ok() const { return select && upsert && remove && removeAll && begin && commit && rollback; }
};

PreferencesStore::PreferencesStore(std::filesystem::path file) : _file(std::move(file)) {
    if (_file.empty()) {
        Open(":memory:");
        return;
    }
    OpenResult result = Open(_file.string());
    if (result == OpenResult::Damaged) {
        MoveAside("not a database or damaged");
        result = Open(_file.string());
    }
    if (result == OpenResult::Ok) {
        _persistent = true;
        return;
    }
    spdlog::error("store: cannot use {}; preferences are kept in memory for this run and not saved", _file.string());
    Open(":memory:");
}

PreferencesStore::~PreferencesStore() {
    if (HasPendingChanges()) {
        spdlog::info("store: {} unsaved change(s) dropped at close", _pending.size() + (_clearAll ? 1 : 0));
    }
    Close();
}

namespace {
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}
}  // namespace

PreferencesStore::OpenResult PreferencesStore::Open(const std::string& target) {
    Close();
    int rc = sqlite3_open_v2(target.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        spdlog::warn("store: cannot open {}: {}", target, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
        Close();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(_db, 1);
    // Another connection to the same file (a second store, a tool) may briefly hold the lock.
    sqlite3_busy_timeout(_db, 2000);

    // WAL: a commit appends to the log and is atomic; NORMAL syncs at checkpoints, which keeps
    // every commit across a crash of the program and the file consistent across power loss.
    int rc2 = SQLITE_OK;
    bool ok = Exec(_db, "PRAGMA journal_mode=WAL", rc2) && Exec(_db, "PRAGMA synchronous=NORMAL", rc2) &&
              Exec(_db,
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
                   rc2);
    bool damaged = !ok && IsDamage(rc2);
    if (ok) {
        Statement check(_db, "PRAGMA quick_check");
        std::string result;
        if (!check) {
            ok = false;
        } else {
            int step;
            while ((step = sqlite3_step(check.Get())) == SQLITE_ROW) {
                if (!result.empty()) {
                    result += "; ";
                }
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
                result += text ? text : "";
            }
            if (step != SQLITE_DONE) {
                result += sqlite3_errmsg(_db);
                damaged = IsDamage(step);
            } else if (result != "ok") {
                damaged = true;  // quick_check found faults in the file itself
            }
            if (result != "ok") {
                for (char& ch : result) {
                    ch = ch == '\n' ? ' ' : ch;
                }
                spdlog::warn("store: {} failed its check: {}", target, result.substr(0, 300));
                ok = false;
            }
        }
    }
    if (ok) {
        _statements = std::make_unique<Statements>(_db);
        ok = _statements->Ok();
    }
    if (!ok) {
        Close();
        return damaged ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

void PreferencesStore::Close() {
    _statements.reset();
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

void PreferencesStore::MoveAside(const std::string& reason) {
    std::string base = _file.string();
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) {
        return;
    }
    std::string aside = base + ".damaged-" + Timestamp();
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = base + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        spdlog::error("store: {} is unusable ({}) and could not be moved to {}: {}", base, reason, aside, ec.message());
        return;
    }
    // The log belongs to the damaged file: keep it beside it. The shared-memory index is
    // rebuilt from the log, so it is simply dropped.
    std::filesystem::rename(base + "-wal", aside + "-wal", ec);
    std::filesystem::remove(base + "-shm", ec);
    spdlog::error("store: {} is unusable ({}); moved it to {} and started a fresh store", base, reason, aside);
}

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
        int size = sqlite3_column_bytes(stmt, 0);
        return std::string(text ? text : "", static_cast<std::size_t>(size));
    }
    if (rc != SQLITE_DONE) {
        spdlog::warn("store: reading '{}' failed: {}", key, sqlite3_errmsg(_db));
    }
    return std::nullopt;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& def) const {
    if (auto it = _pending.find(key); it != _pending.end()) {
        return it->second ? *it->second : def;
    }
    return ReadCommitted(key).value_or(def);
}

bool PreferencesStore::HasKey(const std::string& key) const {
    if (auto it = _pending.find(key); it != _pending.end()) {
        return it->second.has_value();
    }
    return ReadCommitted(key).has_value();
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) { _pending[key] = value; }

void PreferencesStore::DeleteKey(const std::string& key) { _pending[key] = std::nullopt; }

void PreferencesStore::DeleteAll() {
    _pending.clear();
    _clearAll = true;
}

bool PreferencesStore::Save() {
    if (!HasPendingChanges()) {
        return true;
    }
    if (!_statements) {
        return false;
    }
    auto step = [this](sqlite3_stmt* stmt) {
        ResetOnExit reset{stmt};
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            spdlog::error("store: save failed: {}", sqlite3_errmsg(_db));
            return false;
        }
        return true;
    };
    if (!step(_statements->begin.Get())) {
        return false;
    }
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
        if (!sqlite3_get_autocommit(_db)) {
            step(_statements->rollback.Get());
        }
        return false;
    }
    _pending.clear();
    _clearAll = false;
    return true;
}

}  // namespace Platform::Store
