/*
 * Runs PreferencesStore against real SQLite files, mostly in a temporary folder made afresh for
 * the test. Opening a second store on the same path shows what reached the file, as opposed to
 * what is merely pending in memory. Damage is done by overwriting bytes between two stores, so the
 * next constructor has to choose between salvage, a backup and a fresh start. Two tests fork a
 * child that owns the store, and pipes tell each side when the other has reached the agreed step.
 */
#include "platform/store/PreferencesStore.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/TempDir.hpp"

namespace fs = std::filesystem;
using Platform::Store::PreferencesStore;

namespace {

// Binary mode keeps the bytes exact, which the comparisons with files moved aside depend on.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// With truncate the file is created or emptied first. Without it the file must already exist, and
// only the bytes from offset at onwards are replaced, which is how the tests damage one region and
// leave the rest intact.
void WriteFile(const fs::path& p, const std::string& bytes, std::streamoff at = 0, bool truncate = true) {
    std::fstream out(
            p, std::ios::binary | std::ios::in | std::ios::out | (truncate ? std::ios::trunc : std::ios::openmode{}));
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counts the databases set aside as damaged. A write-ahead log can carry the same tag in its name,
// so names with "-wal" are left out and one database counts once.
int CountAside(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        n += e.path().filename().string().find(".damaged-") != std::string::npos &&
             e.path().filename().string().find("-wal") == std::string::npos;
    }
    return n;
}

}  // namespace

TEST(PreferencesStore, ValuesRoundTripThroughTheFile) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    // The explicit length keeps the bytes after the embedded nul at offset 35; built from the bare
    // literal, the string would end there. The quotes and the semicolon would break any statement
    // that pasted the value into its text.
    const std::string tricky = std::string("it's \"quoted\"; DROP TABLE prefs; --\0after nul ü", 45);
    {
        PreferencesStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("lang"));
        EXPECT_EQ(store.GetString("lang", "en"), "en");
        store.SetString("lang", "de");
        // The key closes a quote and a bracket and starts an SQL comment, so keys have to be
        // handled as data just like values.
        store.SetString("key'); --", tricky);
        store.SetString("empty", "");
        store.SetString("gone", "x");
        EXPECT_EQ(store.GetString("lang"), "de");  // pending writes are read back
        EXPECT_TRUE(store.Save());
        // The row is already committed here, so the pending delete has to hide it before the next
        // Save removes it.
        store.DeleteKey("gone");
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_TRUE(store.Save());
        // The block ends without a Save, and closing the store must not commit what is pending.
        store.SetString("unsaved", "1");
    }
    PreferencesStore store(file);
    EXPECT_EQ(store.GetString("lang"), "de");
    EXPECT_EQ(store.GetString("key'); --"), tricky);
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty value is a stored value: the default is returned for missing keys, not for empty
    // ones.
    EXPECT_EQ(store.GetString("empty", "def"), "");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST(PreferencesStore, PendingChangesAreInvisibleToAnotherStoreUntilSaved) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    PreferencesStore a(file);
    a.SetString("k1", "old");
    a.SetString("k2", "old");
    ASSERT_TRUE(a.Save());

    // b stays open throughout, so the later reads also show that a store picks up another store's
    // commit without being reopened.
    PreferencesStore b(file);
    a.SetString("k1", "new");
    a.DeleteKey("k2");
    a.SetString("k3", "new");
    EXPECT_EQ(b.GetString("k1"), "old");
    EXPECT_TRUE(b.HasKey("k2"));
    EXPECT_FALSE(b.HasKey("k3"));
    // A store opened while a has changes pending reads the committed state too.
    EXPECT_EQ(PreferencesStore(file).GetString("k1"), "old");

    ASSERT_TRUE(a.Save());
    EXPECT_EQ(b.GetString("k1"), "new");
    EXPECT_FALSE(b.HasKey("k2"));
    EXPECT_EQ(b.GetString("k3"), "new");

    // DeleteAll hides every committed key at once, keeps later sets, and commits as one.
    a.DeleteAll();
    // Order matters: a set made after DeleteAll survives it, while k1 and k3 from before it
    // disappear.
    a.SetString("after", "1");
    EXPECT_FALSE(a.HasKey("k1"));
    EXPECT_EQ(a.GetString("after"), "1");
    // The pending DeleteAll is as private to its store as single changes are.
    EXPECT_TRUE(b.HasKey("k1"));
    ASSERT_TRUE(a.Save());
    EXPECT_FALSE(b.HasKey("k1"));
    EXPECT_FALSE(b.HasKey("k3"));
    EXPECT_EQ(b.GetString("after"), "1");
}

TEST(PreferencesStore, GarbageFileIsMovedAsideAndAFreshStoreStarted) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    std::string garbage(5000, '\0');
    // The fixed seed produces the same garbage on every run, so a failure can be repeated.
    std::mt19937 gen(3);
    for (char& c : garbage) {
        c = static_cast<char>(gen());
    }
    WriteFile(file, garbage);
    {
        PreferencesStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("lang"));
        store.SetString("lang", "fr");
        EXPECT_TRUE(store.Save());
    }
    // Reopening comes before the count, so a fresh store that was itself judged damaged would show
    // up as a second file set aside.
    EXPECT_EQ(PreferencesStore(file).GetString("lang"), "fr");
    ASSERT_EQ(CountAside(dir.Path()), 1);
    for (const auto& e : fs::directory_iterator(dir.Path())) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos) {
            EXPECT_EQ(ReadFile(e.path()), garbage);  // kept as it was, for inspection
        }
    }
}

TEST(PreferencesStore, DamagedPagesAreMovedAsideAndTheReadableValuesKept) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    // Each value can be worked out from its index, so a salvaged one can be checked in full: 7
    // gives "7" followed by 100 letters v.
    auto value = [](int i) { return std::to_string(i) + std::string(100, 'v'); };
    {
        PreferencesStore store(file);
        for (int i = 0; i < 2000; ++i) {
            store.SetString("key" + std::to_string(i), value(i));
        }
        ASSERT_TRUE(store.Save());
    }
    // The header stays valid; b-tree pages in the middle of the file are overwritten.
    auto size = static_cast<std::streamoff>(fs::file_size(file));
    // Makes sure the middle is far from both ends: the patch starts at byte 20000 or later and its
    // 8192 bytes end before the file does.
    ASSERT_GT(size, 40000);
    WriteFile(file, std::string(8192, '\x5a'), size / 2, false);
    {
        PreferencesStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(CountAside(dir.Path()), 1);
        int kept = 0;
        for (int i = 0; i < 2000; ++i) {
            const std::string key = "key" + std::to_string(i);
            // A missing key is acceptable here, but a key that is present must have its exact
            // value; salvage may lose entries, not alter them.
            if (store.HasKey(key)) {
                ++kept;
                EXPECT_EQ(store.GetString(key), value(i)) << key;
            }
        }
        // Both ends of the key order survive; only what sat on the damaged pages is gone.
        EXPECT_TRUE(store.HasKey("key0"));
        // Keys sort as text, so key999 comes after key1999 and is the last of the 2000.
        EXPECT_TRUE(store.HasKey("key999"));
        // The patch covers fewer than 82 whole values of 101 bytes or more, so losing 500 would
        // mean that salvage gave up at the damage. The upper bound proves that the patch did hit
        // stored values.
        EXPECT_GT(kept, 1500);
        EXPECT_LT(kept, 2000);
        store.SetString("k", "v");
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(PreferencesStore(file).HasKey("key0"));  // the recovered values were saved
}

TEST(PreferencesStore, FileDamagedBeyondSalvageIsRestoredFromTheBackup) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    {
        PreferencesStore store(file);
        store.SetString("lang", "de");
        ASSERT_TRUE(store.Save());  // the first save of a run is backed up
        // A second save by the same store makes no new backup, so this key exists in the main file
        // alone.
        store.SetString("later", "1");
        ASSERT_TRUE(store.Save());
    }
    ASSERT_TRUE(fs::exists(file.string() + ".backup-1"));
    // SQLite's file header is exactly 100 bytes long. Without it the file is no longer recognised
    // as a database, so even the untouched pages behind it cannot be read.
    WriteFile(file, std::string(100, '\x13'), 0, false);  // the header is gone
    PreferencesStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(CountAside(dir.Path()), 1);
    EXPECT_EQ(store.GetString("lang"), "de");
    EXPECT_FALSE(store.HasKey("later"));  // saved after the backup: lost with the file
}

// Each backup pushes the previous one from .backup-1 to .backup-2. After runs 1 and 2 they hold 2
// and 1; after the saves of 3 and 4 they hold 4 and 3. With the main file and .backup-1 wrecked, 3
// is the newest value left.
TEST(PreferencesStore, BackupsRotateAndADamagedNewestFallsBackToTheOlder) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    for (const char* run : {"1", "2"}) {
        PreferencesStore store(file);
        store.SetString("run", run);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(PreferencesStore(file.string() + ".backup-1").GetString("run"), "2");
    EXPECT_EQ(PreferencesStore(file.string() + ".backup-2").GetString("run"), "1");
    {
        PreferencesStore store(file);
        store.SetString("run", "3");
        store.RequestBackup();  // a new session in the same run backs up again
        ASSERT_TRUE(store.Save());
        store.SetString("run", "4");
        // Asked for again because a request covers one save; without it the save of 4 would not
        // rotate the backups.
        store.RequestBackup();
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(PreferencesStore(file.string() + ".backup-1").GetString("run"), "4");
    WriteFile(file.string() + ".backup-1", std::string(4096, '\x77'), 0, false);
    WriteFile(file, std::string(100, '\x13'), 0, false);
    EXPECT_EQ(PreferencesStore(file).GetString("run"), "3");
}

TEST(PreferencesStore, ForeignDatabaseIsMovedAsideUntouched) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // This is a sound SQLite database that merely lacks the store's own layout, so it has to be
    // told apart by its content and not by a read error.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // Taken after the close, when SQLite has finished writing, so any later difference comes from
    // the store.
    const std::string before = ReadFile(file);
    {
        PreferencesStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetString("lang", "it");
        EXPECT_TRUE(store.Save());
    }
    int foreign = 0;
    for (const auto& e : fs::directory_iterator(dir.Path())) {
        if (e.path().filename().string().find(".foreign-") != std::string::npos) {
            ++foreign;
            EXPECT_EQ(ReadFile(e.path()), before);  // not even its header was rewritten
        }
    }
    EXPECT_EQ(foreign, 1);
    EXPECT_EQ(PreferencesStore(file).GetString("lang"), "it");
}

// A folder the game may not write (a read-only mount, a full disk, wrong owner): the saved
// values are played with and saving resumes once the folder can be written again. Root may
// write anywhere, so the store runs in a child that gives up root.
TEST(PreferencesStore, ReadOnlyFolderKeepsTheSavedValuesAndRetriesTheWrite) {
    TempDir dir;
    fs::path folder = dir.Path() / "data";
    fs::create_directory(folder);
    fs::path file = folder / "prefs.db";
    {
        PreferencesStore store(file);
        store.SetString("lang", "pt");
        ASSERT_TRUE(store.Save());
    }
    // Without root the ids remain the caller's own, and the chown calls below succeed without
    // changing the owner.
    const uid_t user = geteuid() == 0 ? 65534 : geteuid();
    const gid_t group = geteuid() == 0 ? 65534 : getegid();
    // The child needs search permission on the parent folder to reach data once it has given up
    // root.
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    for (const auto& e : fs::directory_iterator(folder)) {
        ASSERT_EQ(chown(e.path().c_str(), user, group), 0);
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    ASSERT_EQ(chown(folder.c_str(), user, group), 0);
    // Reading and searching stay allowed, so the database can be opened. Without write permission
    // SQLite cannot create its journal beside the file, so nothing can be committed.
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // One pipe per direction: the child reports that its read-only checks are done, then the
    // parent reports that the folder is writable.
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first, because a process that has given up root may no longer
        // change it.
        if (geteuid() == 0 && (setgid(group) != 0 || setuid(user) != 0)) {
            _exit(10);
        }
        PreferencesStore store(file);
        // Holds the first failed check. The child carries on to the byte exchange even then,
        // because the parent is waiting for that byte.
        int code = 0;
        if (!store.IsPersistent() || !store.IsReadOnly())
            code = 11;
        else if (store.GetString("lang") != "pt")
            code = 12;
        store.SetString("lang", "es");
        if (code == 0 && store.Save())
            code = 13;  // cannot be written yet
        if (code == 0 && store.GetString("lang") != "es")
            code = 14;  // the change is kept
        char c = 1;
        (void)!write(toParent[1], &c, 1);
        (void)!read(toChild[0], &c, 1);  // the folder is writable now
        // The same store object saves the change it kept from the failed attempt; it is neither
        // set again nor reopened.
        if (code == 0 && !store.Save())
            code = 15;
        if (code == 0 && store.IsReadOnly())
            code = 16;
        // _exit skips destructors, so the child does not run the cleanup of the TempDir it shares
        // with the parent.
        _exit(code);
    }
    char c;
    // Blocks until the child has finished its read-only checks; changing the permissions earlier
    // would let its first Save succeed.
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    for (const auto& e : fs::directory_iterator(folder)) {
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_EQ(write(toChild[1], &c, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the exit codes in the child's steps";
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) {
        close(fd);
    }
    EXPECT_EQ(PreferencesStore(file).GetString("lang"), "es");
}

TEST(PreferencesStore, FileLockedByAnotherProgramIsLeftAlone) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    {
        PreferencesStore store(file);
        store.SetString("lang", "pl");
        ASSERT_TRUE(store.Save());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE alone would still admit readers to a database with a write-ahead log; the
    // exclusive locking mode shuts them out as well.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        PreferencesStore store(file);
        // The store works without the file, so the saved value is out of sight but not lost.
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("lang"));
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode the commit does not give up the lock; closing the connection does.
    sqlite3_close(other);
    // A busy file must not be mistaken for a damaged one.
    EXPECT_EQ(CountAside(dir.Path()), 0);
    EXPECT_EQ(PreferencesStore(file).GetString("lang"), "pl");
}

TEST(PreferencesStore, UnusableFolderFallsBackToMemory) {
    PreferencesStore store("/nonexistent-folder-for-lantrove-tests/prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    store.SetString("a", "1");
    // In memory mode Save reports success although nothing reaches a disk, unlike the read-only
    // case, where it returns false.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetString("a"), "1");

    // The braces matter: with round brackets this line would declare a function.
    PreferencesStore memory{fs::path()};
    memory.SetString("b", "2");
    EXPECT_TRUE(memory.Save());
    EXPECT_EQ(memory.GetString("b"), "2");
}

// A child process saves generation after generation of three related keys; it is killed at an
// arbitrary moment. Reopened, the store must hold one whole generation.
TEST(PreferencesStore, KilledWhileSavingLeavesOneWholeGeneration) {
    TempDir dir;
    fs::path file = dir.Path() / "prefs.db";
    // Both padded values contain the generation number, so a mixture of two generations cannot
    // pass the comparisons below.
    const std::string pad(200, 'p');
    std::mt19937 gen(11);
    int lastSeen = 0;
    // Every round continues on the file the last killed child left behind, so recovery is also
    // tested on top of earlier recoveries.
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            PreferencesStore store(file);
            int start = std::atoi(store.GetString("gen", "0").c_str());
            for (int i = start + 1; i < start + 200000; ++i) {
                std::string v = std::to_string(i);
                store.SetString("gen", v);
                store.SetString("a", v + pad);
                store.SetString("b", pad + v);
                if (!store.Save()) {
                    _exit(3);
                }
                // Five generations are committed by now. In the first round start is 0 and the
                // byte is sent after 5 is saved, hence the check for more than lastSeen + 4.
                if (i == start + 5) {
                    char c = 1;
                    (void)!write(ready[1], &c, 1);
                }
            }
            _exit(0);
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // return 0 and the test fail, instead of blocking for ever.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        // Waits between 0 and 19999 microseconds, so the rounds are cut off at different points of
        // a save.
        usleep(static_cast<useconds_t>(gen() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child has been reaped its file locks are gone, so the store below does not find
        // the file busy.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;

        PreferencesStore store(file);
        std::string v = store.GetString("gen");
        int generation = std::atoi(v.c_str());
        EXPECT_GT(generation, lastSeen + 4) << "round " << round;
        EXPECT_EQ(store.GetString("a"), v + pad) << "round " << round;
        EXPECT_EQ(store.GetString("b"), pad + v) << "round " << round;
        lastSeen = generation;
    }
    // An interrupted save is ordinary recovery, not damage, so nothing may have been set aside.
    EXPECT_EQ(CountAside(dir.Path()), 0);
}
