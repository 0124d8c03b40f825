#pragma once
// The development game server's store: profiles (special code, stored short player data),
// social-account links and scores per locale, in one SQLite file. One connection guarded by a
// mutex: the server's worker threads take turns, and every write is its own transaction, so a
// write that was answered is on disk (WAL) and none is lost to a concurrent one.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Lantrove::DevServer {

class ServerDatabase {
public:
    // An empty path keeps everything in memory. Throws std::runtime_error when the file cannot
    // be opened or its tables made.
    explicit ServerDatabase(const std::filesystem::path& path);
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    // False when the code is taken (the caller draws another).
    bool CreateProfile(const std::string& code, const std::string& game, const std::string& platform);
    bool HasProfile(const std::string& code, const std::string& game);

    // The stored data text of the profile; none for an unknown profile, "" when nothing stored.
    std::optional<std::string> GetData(const std::string& code, const std::string& game);
    bool SetData(const std::string& code, const std::string& game, const std::string& data);

    // The code of the profile linked to the account, if any.
    std::optional<std::string> LinkedProfile(const std::string& game, const std::string& social,
                                             const std::string& account);
    enum class LinkResult { Linked, AlreadyLinked, UnknownProfile };
    LinkResult Link(const std::string& code, const std::string& game, const std::string& social,
                    const std::string& account);

    // Keeps the best score of the profile in the locale.
    bool SetScore(const std::string& code, const std::string& game, const std::string& locale, std::int64_t score);
    std::int64_t CountScoresAtLeast(const std::string& game, const std::string& locale, std::int64_t minScore);
    // For each account linked on the social platform (in the order asked), its best score.
    std::vector<std::pair<std::string, std::int64_t>> ScoresOfAccounts(const std::string& game,
                                                                       const std::string& social,
                                                                       const std::vector<std::string>& accounts);

private:
    void Exec(const char* sql);

    std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace Lantrove::DevServer
