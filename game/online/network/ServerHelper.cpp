/*
 * Turns the game's wishes into requests for the ServerRequestManager and handles their answers in
 * callbacks. Requests are built from the player record as it stands at the call, and the record is
 * looked up again when an answer needs it. Signing in is a chain: an authorisation that finds no
 * linked account leads to a link request, and either way of finishing ends in an upload of the
 * player data. The callbacks capture this helper, so it has to outlive the requests it adds.
 */
#include "game/online/network/ServerHelper.hpp"

#include "game/data/Storage.hpp"
#include "game/online/network/server/request/ServerRequests.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/Injector.hpp"

#include <memory>

namespace Lantrove::Environment::Network::Server {

using namespace Request;
using ::Platform::Json::Node;

namespace {

// The largest cross-promotion object kept: it is stored with the player record.
constexpr std::size_t MaxCrossPromoText = 64 * 1024;

}  // namespace

ServerHelper::ServerHelper(::Platform::DI::Injector& in)
        : _serverManager(in.Get<ServerRequestManager>()), _context(&in.Context()) {}

ServerHelper::ServerHelper(ServerRequestManager* manager, Lantrove::Data::Player::Storage* storage)
        : _serverManager(manager), _storage(storage) {}

Lantrove::Data::Player::Storage* ServerHelper::GetStorage() {
    // Found when first needed: the storage itself is made with this helper.
    if (_storage == nullptr && _context != nullptr) {
        // A lookup that finds nothing is not remembered, so the next call tries again. A helper
        // made without a container keeps the pointer it was given.
        _storage = _context->TryResolve<Lantrove::Data::Player::Storage>();
    }
    return _storage;
}

void ServerHelper::UpdateCrossPromo() {
    auto* storage = GetStorage();
    if (_serverManager == nullptr || storage == nullptr) {
        return;
    }
    auto request = std::make_shared<CrossPromoRequest>(storage->Player().Lang());
    request->OnRequestSuccess([this](const Node& response) {
        auto* s = GetStorage();
        if (s == nullptr) {
            return;
        }
        if (!response.IsObject()) {
            LOG_WARN("game server: the cross-promotion answer is not an object; the cached one stays");
            return;
        }
        // Measured on the serialised text, the form that is stored; exactly 65536 bytes still
        // pass.
        if (response.ToString().size() > MaxCrossPromoText) {
            LOG_WARN("game server: the cross-promotion answer is over {} bytes; the cached one stays",
                     MaxCrossPromoText);
            return;
        }
        s->Player().CrossPromo().Update(response.Clone()).Save();
    });
    _serverManager->AddRequest(std::move(request));
}

void ServerHelper::SaveData() {
    auto* storage = GetStorage();
    if (_serverManager == nullptr || storage == nullptr) {
        return;
    }
    // The text is fixed when the request is made, so later changes to the record need another
    // upload.
    _serverManager->AddRequest(std::make_shared<SetDataRequest>(storage->Player().ShortPlayerData().ToString()));
}

// Scores of zero or less are dropped along with those of other modes, so no request is made for
// them.
void ServerHelper::SaveScore(Lantrove::GameSystem::Screens::Game::GameMode mode, std::int64_t score) {
    auto* storage = GetStorage();
    if (_serverManager == nullptr || storage == nullptr ||
        mode != Lantrove::GameSystem::Screens::Game::GameMode::Pack || score <= 0) {
        return;
    }
    _serverManager->AddRequest(std::make_shared<SetScoreRequest>(storage->Player().Lang(), score));
}

void ServerHelper::AuthOrLink(const std::string& platform, const std::string& token, std::function<void(bool)> success,
                              std::function<void()> fail) {
    if (_serverManager == nullptr) {
        return;
    }
    auto auth = std::make_shared<AuthRequest>(platform, token);
    auth->OnRequestSuccess([this, success](const Node& response) {
            auto* storage = GetStorage();
            const std::string code = response.IsString() ? response.AsString() : std::string();
            if (storage == nullptr || code.empty()) {
                LOG_WARN("game server: the sign-in answer carries no profile code");
                return;
            }
            // A player without a code compares as the empty string, which differs from any code
            // that passed the check above, so a first sign-in takes this branch too. The
            // comparison has to come before the new code is stored, or the two would always match.
            if (code != storage->Player().SpecialCode().value_or(std::string())) {
                _serverManager->CancelAllSessionRequestsAndCreateProfile();
            }
            storage->Player().SetSpecialCodeAndSave(code);
            // Called after the code is stored, so the callback sees the new profile, and before
            // the upload, which then includes what the callback changed in the record.
            if (success) {
                success(true);
            }
            RestoreAndSaveData();
        }).OnResponseError([this, platform, token, success, fail](int code) {
        // Only this error means that linking is worth trying; after any other the chain stops with
        // no callback and no upload.
        if (code != AuthRequest::ERROR_NOT_LINKED) {
            return;
        }
        auto link = std::make_shared<LinkRequest>(platform, token);
        link->OnRequestSuccess([this, success](const Node&) {
                if (success) {
                    success(false);
                }
                RestoreAndSaveData();
            }).OnResponseError([this, fail](int) {
            // A refused link still uploads, since the player's own profile stays in use.
            if (fail) {
                fail();
            }
            RestoreAndSaveData();
        });
        _serverManager->AddRequest(std::move(link));
    });
    _serverManager->AddRequest(std::move(auth));
}

}  // namespace Lantrove::Environment::Network::Server
