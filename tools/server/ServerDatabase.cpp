/*
 * Keeps profiles, account links and scores in three SQLite tables reached through one connection.
 * Each public method takes the mutex for its whole body, prepares its SQL, binds the values and
 * steps it. The lock also covers sqlite3_changes, which belongs to the connection and would
 * otherwise report another thread's write. Failed writes throw std::runtime_error, while an
 * unknown profile or an existing link is an ordinary return value.
 */
#include "tools/server/ServerDatabase.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace Lantrove::DevServer {

namespace {

// A prepared statement that finalises itself; values are always bound, never spliced in.
class Statement {
public:
    // When preparing fails, SQLite leaves the statement pointer null, so throwing from here leaks
    // nothing although the destructor will not run.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, in the order of the question marks. SQLITE_TRANSIENT makes
    // SQLite copy the text, so the string need not outlive the call.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(_stmt, index, value);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(_stmt); }
    // Columns are numbered from 0, unlike the parameters of Bind. The text is fetched before its
    // length because fetching may convert the value, and the length must be that of the converted
    // text. NULL becomes an empty string.
    std::string Text(int column) const {
        const auto* p = sqlite3_column_text(_stmt, column);
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)))
                 : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(_stmt, column); }
    bool IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }
    // A statement that has been stepped must be reset before it takes new values. Resetting keeps
    // the old bindings, so they are cleared separately.
    void Reset() {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }

private:
    sqlite3_stmt* _stmt = nullptr;
};

}  // namespace

ServerDatabase::ServerDatabase(const std::filesystem::path& path) {
    const std::string name = path.empty() ? std::string(":memory:") : path.string();
    if (sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message; it is copied
        // before the handle is closed.
        std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw std::runtime_error("cannot open the database '" + name + "': " + error);
    }
    // Waits up to 5000 milliseconds for a lock held by another connection, such as a second
    // process using the same file, before a statement fails as busy.
    sqlite3_busy_timeout(_db, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    // The key is the code together with the game, so one code could name a profile in each of two
    // games. New rows start with empty data.
    Exec("CREATE TABLE IF NOT EXISTS profiles (code TEXT NOT NULL, game TEXT NOT NULL, platform TEXT NOT NULL,"
         " data TEXT NOT NULL DEFAULT '', PRIMARY KEY (code, game))");
    // The key lets an account belong to one profile per game and network. The code is outside it,
    // so one profile can have several accounts.
    Exec("CREATE TABLE IF NOT EXISTS links (game TEXT NOT NULL, social TEXT NOT NULL, account TEXT NOT NULL,"
         " code TEXT NOT NULL, PRIMARY KEY (game, social, account))");
    Exec("CREATE TABLE IF NOT EXISTS scores (code TEXT NOT NULL, game TEXT NOT NULL, locale TEXT NOT NULL,"
         " score INTEGER NOT NULL, PRIMARY KEY (code, game, locale))");
}

// SQLite refuses to close a connection that has unfinished statements; each Statement is local to
// a method and is gone by now.
ServerDatabase::~ServerDatabase() { sqlite3_close(_db); }

void ServerDatabase::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied and then freed before the throw.
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + message);
    }
}

bool ServerDatabase::CreateProfile(const std::string& code, const std::string& game, const std::string& platform) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "INSERT OR IGNORE INTO profiles (code, game, platform) VALUES (?, ?, ?)");
    s.Bind(1, code).Bind(2, game).Bind(3, platform);
    if (s.Step() != SQLITE_DONE) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_db));
    }
    // An ignored insert changes no row, so 0 means that the code is already taken in this game,
    // whatever platform the existing profile has.
    return sqlite3_changes(_db) == 1;
}

bool ServerDatabase::HasProfile(const std::string& code, const std::string& game) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "SELECT 1 FROM profiles WHERE code = ? AND game = ?");
    s.Bind(1, code).Bind(2, game);
    return s.Step() == SQLITE_ROW;
}

std::optional<std::string> ServerDatabase::GetData(const std::string& code, const std::string& game) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "SELECT data FROM profiles WHERE code = ? AND game = ?");
    s.Bind(1, code).Bind(2, game);
    if (s.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return s.Text(0);
}

bool ServerDatabase::SetData(const std::string& code, const std::string& game, const std::string& data) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "UPDATE profiles SET data = ? WHERE code = ? AND game = ?");
    s.Bind(1, data).Bind(2, code).Bind(3, game);
    if (s.Step() != SQLITE_DONE) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_db));
    }
    // SQLite counts the rows matched, even if the value is the same. Storing identical data again
    // therefore returns true, and false means no such profile.
    return sqlite3_changes(_db) == 1;
}

std::optional<std::string> ServerDatabase::LinkedProfile(const std::string& game, const std::string& social,
                                                         const std::string& account) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "SELECT code FROM links WHERE game = ? AND social = ? AND account = ?");
    s.Bind(1, game).Bind(2, social).Bind(3, account);
    if (s.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return s.Text(0);
}

ServerDatabase::LinkResult ServerDatabase::Link(const std::string& code, const std::string& game,
                                                const std::string& social, const std::string& account) {
    std::lock_guard lock(_mutex);
    {
        // The profile is looked up first because the insert alone would accept any code. The inner
        // block finalises this lookup before the write begins, and the lock held throughout keeps
        // other threads from coming between the two.
        Statement s(_db, "SELECT 1 FROM profiles WHERE code = ? AND game = ?");
        s.Bind(1, code).Bind(2, game);
        if (s.Step() != SQLITE_ROW) {
            return LinkResult::UnknownProfile;
        }
    }
    Statement s(_db, "INSERT OR IGNORE INTO links (game, social, account, code) VALUES (?, ?, ?, ?)");
    s.Bind(1, game).Bind(2, social).Bind(3, account).Bind(4, code);
    if (s.Step() != SQLITE_DONE) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_db));
    }
    // An existing link is never replaced. Linking an account a second time gives AlreadyLinked
    // even when it is the same profile.
    return sqlite3_changes(_db) == 1 ? LinkResult::Linked : LinkResult::AlreadyLinked;
}

bool ServerDatabase::SetScore(const std::string& code, const std::string& game, const std::string& locale,
                              std::int64_t score) {
    std::lock_guard lock(_mutex);
    {
        Statement s(_db, "SELECT 1 FROM profiles WHERE code = ? AND game = ?");
        s.Bind(1, code).Bind(2, game);
        if (s.Step() != SQLITE_ROW) {
            return false;
        }
    }
    // "excluded" is the row that the insert tried to add. With 300 stored, sending 250 leaves 300
    // and sending 420 stores 420, in one statement and without reading the score first.
    Statement s(_db,
                "INSERT INTO scores (code, game, locale, score) VALUES (?, ?, ?, ?)"
                " ON CONFLICT (code, game, locale) DO UPDATE SET score = max(score, excluded.score)");
    s.Bind(1, code).Bind(2, game).Bind(3, locale).Bind(4, score);
    if (s.Step() != SQLITE_DONE) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_db));
    }
    return true;
}

std::int64_t ServerDatabase::CountScoresAtLeast(const std::string& game, const std::string& locale,
                                                std::int64_t minScore) {
    std::lock_guard lock(_mutex);
    // The bound is inclusive: for scores 100, 200 and 200, a minimum of 200 counts 2.
    Statement s(_db, "SELECT count(*) FROM scores WHERE game = ? AND locale = ? AND score >= ?");
    s.Bind(1, game).Bind(2, locale).Bind(3, minScore);
    return s.Step() == SQLITE_ROW ? s.Int(0) : 0;
}

std::vector<std::pair<std::string, std::int64_t>> ServerDatabase::ScoresOfAccounts(
        const std::string& game, const std::string& social, const std::vector<std::string>& accounts) {
    std::lock_guard lock(_mutex);
    std::vector<std::pair<std::string, std::int64_t>> result;
    // Prepared once and reused for each account. Scores are kept per locale, so max picks the best
    // across them: 50 in one and 80 in another give 80.
    Statement s(
            _db,
            "SELECT max(scores.score) FROM links JOIN scores ON scores.code = links.code AND scores.game = links.game"
            " WHERE links.game = ? AND links.social = ? AND links.account = ?");
    for (const auto& account : accounts) {
        s.Reset();
        s.Bind(1, game).Bind(2, social).Bind(3, account);
        // Accounts with no link or no score are left out.
        if (s.Step() == SQLITE_ROW && !s.IsNull(0)) {
            result.emplace_back(account, s.Int(0));
        }
    }
    return result;
}

}  // namespace Lantrove::DevServer
