#pragma once
// The game server client as the rest of the game uses it: the cross-promotion update, the
// player data upload, the pack score, and the sign-in with an account that links it to the
// player's profile. Saving the player record tells it through RestoreAndSaveData(), which
// uploads the short form: the first upload creates the player's profile (a session request
// while the player has no special code), so every player who plays online has one. Nothing is
// read back from the server: the platform's saved game carries progress between devices.
#include "game/content/GameMode.hpp"
#include "game/data/PlayerServices.hpp"
#include "game/online/network/server/ServerRequestManager.hpp"

#include <functional>
#include <string>

namespace Platform::DI {
class Container;
class Injector;
}  // namespace Platform::DI

namespace Lantrove::Environment::Network::Server {

class ServerHelper final : public Lantrove::Data::Player::IServerSync {
public:
    explicit ServerHelper(::Platform::DI::Injector& in);
    // For a helper made outside a container (tests); neither is owned.
    ServerHelper(ServerRequestManager* manager, Lantrove::Data::Player::Storage* storage);

    // Asks for the cross-promotion of the player's language; an answer that is an object is
    // stored in the cross-promotion cache record (which tells the icon) and saved.
    void UpdateCrossPromo();
    // After a save that changed the short form, and after a sign-in: uploads it.
    void RestoreAndSaveData() override { SaveData(); }
    // Uploads the short player data.
    void SaveData();
    // A completed level's score in the score table of the player's language; only the pack
    // score is kept there (the daily score is the platform leaderboard's).
    void SaveScore(Lantrove::GameSystem::Screens::Game::GameMode mode, std::int64_t score);
    // Signs in with a social account: success(true) when the server knew a profile for it (the
    // player's code becomes that profile's), success(false) when the account was linked to the
    // player's own profile, fail() when linking was refused. Other errors call neither.
    void AuthOrLink(const std::string& platform, const std::string& token, std::function<void(bool)> success,
                    std::function<void()> fail);

    ServerRequestManager* RequestManager() const { return _serverManager; }

private:
    Lantrove::Data::Player::Storage* GetStorage();

    ServerRequestManager* _serverManager = nullptr;
    ::Platform::DI::Container* _context = nullptr;  // outlives this helper
    Lantrove::Data::Player::Storage* _storage = nullptr;
};

}  // namespace Lantrove::Environment::Network::Server
