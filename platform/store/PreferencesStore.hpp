#pragma once
// The key-value preferences store: text values under text keys, kept in an SQLite file in the
// data folder. Changes (sets and deletes) are held in memory until Save(), which commits them
// all in one transaction, so a crash at any moment leaves either the previous save or the new
// one, never a mix. Reads see this store's pending changes on top of what is committed.
//
// A file that is not a database or fails SQLite's quick check is moved aside (renamed, with a
// log line naming both files) and a fresh store is started, so damaged storage costs the old
// values but never stops the game. A file that cannot be opened for another reason (no
// permission, locked by another program, missing folder) is left untouched, since it may well
// be sound: the store then keeps working in memory for the run (logged as an error) and saves
// nothing.
//
// One thread at a time (the frame loop). Pending changes are not written when the store is
// destroyed: the owner calls Save() (the game saves after every change that matters).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform::Store {

class PreferencesStore {
public:
    // Opens (or creates) the store in `file`; its folder must exist. An empty path gives a
    // store in memory only (for tests of code that uses it).
    explicit PreferencesStore(std::filesystem::path file);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    std::string GetString(const std::string& key, const std::string& def = {}) const;
    bool HasKey(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Commits the pending changes in one transaction. On failure (logged) nothing of them is
    // committed, they stay pending for the next Save(), and false is answered.
    bool Save();
    bool HasPendingChanges() const { return _clearAll || !_pending.empty(); }

    // Whether the store lives in its file (false when it fell back to memory).
    bool IsPersistent() const { return _persistent; }

private:
    struct Statements;

    enum class OpenResult { Ok, Damaged, Unavailable };
    OpenResult Open(const std::string& target);
    void Close();
    void MoveAside(const std::string& reason);
    std::optional<std::string> ReadCommitted(const std::string& key) const;

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _statements;
    bool _persistent = false;

    // Pending changes: a value to set, or nullopt to delete. _clearAll drops every committed key
    // first (DeleteAll); changes made after it are kept in _pending.
    std::map<std::string, std::optional<std::string>> _pending;
    bool _clearAll = false;
};

}  // namespace Platform::Store
