#pragma once
// The key-value preferences store: text values under text keys, kept in an SQLite file in the
// data folder. Changes (sets and deletes) are held in memory until Save(), which commits them
// all in one transaction, so a crash at any moment leaves either the previous save or the new
// one, never a mix. Reads see this store's pending changes on top of what is committed.
//
// Damage never stops the game and costs as little as it can:
// - A file that is not a database, fails SQLite's quick check or holds another program's tables
//   is moved aside (renamed, with a log line naming both files) and a fresh store is started.
//   Every value that can still be read from a damaged file is copied into the fresh one (row by
//   row, from both ends of the key order, skipping what cannot be read); when nothing can be
//   read, the newest sound backup is restored instead.
// - Backups: the first successful Save() after opening, and after each RequestBackup(), copies
//   the database with SQLite's online backup to <file>.backup-1, the previous one becoming
//   <file>.backup-2.
// - A file that exists but cannot be written (read-only folder, full disk) is read read-only:
//   the player keeps the saved values, changes are held in memory, and every Save() tries to
//   open the file for writing again.
// - A file that cannot be opened at all (locked by another program, missing folder) is left
//   untouched, since it may well be sound: the store keeps working in memory for the run
//   (logged as an error) and saves nothing.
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
    // `vfs` names an SQLite VFS to open files through (empty: the default one); tests use it to
    // put faults between the store and the disk.
    explicit PreferencesStore(std::filesystem::path file, std::string vfs = {});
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
    // Whether the file is only read for now (saves keep trying to open it for writing).
    bool IsReadOnly() const { return _readOnly; }

    // Asks for a backup after the next successful Save() (the game asks at each session start).
    void RequestBackup() { _backupDue = true; }
    std::filesystem::path BackupFile(int generation) const;

private:
    struct Statements;

    enum class OpenResult { Ok, Damaged, Foreign, Unavailable };
    OpenResult Open(const std::string& target, bool quiet = false);
    bool OpenReadOnly();
    bool ReopenForWriting();
    void Close();
    std::filesystem::path MoveAside(const std::string& reason, const std::string& tag);
    std::size_t CopyRowsFrom(const std::filesystem::path& source, bool check);
    void Recover(const std::filesystem::path& damaged);
    void WriteBackup();
    std::optional<std::string> ReadCommitted(const std::string& key) const;

    std::filesystem::path _file;
    std::string _vfs;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _statements;
    bool _persistent = false;
    bool _readOnly = false;
    int _openError = 0;  // SQLite's code for why the last Open() failed
    bool _backupDue = true;

    // Pending changes: a value to set, or nullopt to delete. _clearAll drops every committed key
    // first (DeleteAll); changes made after it are kept in _pending.
    std::map<std::string, std::optional<std::string>> _pending;
    bool _clearAll = false;
};

}  // namespace Platform::Store
