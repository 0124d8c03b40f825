/*
 * Queues work until a social network is up and provides the local network, which has no real
 * service behind it. Initialize leads to AsyncInit, which starts the network through Init and then
 * runs the queued actions in the order they were registered. LocalSocialNetwork completes all of
 * this, and each of its requests, synchronously, so callbacks run before the call returns.
 */
#include "game/online/network/BaseSocialNetwork.hpp"

#include "game/online/analytics/MetricaHelper.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

#include <algorithm>

namespace Lantrove::Environment::Network::SocialNetwork {

using ::Platform::Json::Node;

// The name is left out. A score of 0 is still written, since only an unset score is omitted.
Node SocialUserInfo::ToJSON() const {
    Node node = Node::Object();
    node.Set("id", Node::String(_id));
    node.Set("photo", Node::String(_profilePictureUrl));
    if (_score) {
        node.Set("score", Node::Integer(*_score));
    }
    return node;
}

BaseSocialNetwork& BaseSocialNetwork::AsyncInit() {
    if (!IsInitialized()) {
        Init([this] { RunOnInit(); });
    } else {
        RunOnInit();
    }
    return *this;
}

void BaseSocialNetwork::RunAfterInit(const std::string& key, std::function<void()> action) {
    if (!action) {
        return;
    }
    if (!key.empty()) {
        // Runs even when the network is up, so an older action under the key cannot remain queued.
        // Actions with an empty key never replace each other.
        std::erase_if(_onInit, [&](const auto& waiting) { return waiting.first == key; });
    }
    if (IsInitialized()) {
        action();
    } else {
        _onInit.emplace_back(key, std::move(action));
    }
}

void BaseSocialNetwork::RunOnInit() {
    // The list is moved out first, so an action that calls RunAfterInit cannot alter the vector
    // being iterated.
    auto waiting = std::move(_onInit);
    _onInit.clear();
    for (auto& [key, action] : waiting) {
        action();
    }
}

LocalSocialNetwork::LocalSocialNetwork() {
    // Still uninitialised here, so the action is queued and runs once, during the first AsyncInit.
    RunAfterInit("activation", [this] {
        ++_activations;
        Lantrove::Helpers::MetricaHelper::Info("social_activate_app");
    });
}

void LocalSocialNetwork::Init(std::function<void()> action) {
    // Set before the action, so anything it registers through RunAfterInit runs at once. Login
    // listeners are told last.
    _initialized = true;
    if (action) {
        action();
    }
    FireLoginStatusChanged();
}

// Listeners stay registered and run on every later notification; there is no removal.
void LocalSocialNetwork::RunAfterChangeLoginStatus(std::function<void()> action) {
    if (action) {
        _loginStatusChanged.push_back(std::move(action));
    }
}

void LocalSocialNetwork::FireLoginStatusChanged() {
    // A copy: a listener may register another.
    auto listeners = _loginStatusChanged;
    for (auto& listener : listeners) {
        listener();
    }
}

void LocalSocialNetwork::AsyncLogin() {
    LOG_INFO("social network: there is no network to sign in to in this build");
    // Listeners are notified although the state is unchanged; IsLoggedIn() still gives them false.
    FireLoginStatusChanged();
}

void LocalSocialNetwork::Logout() { FireLoginStatusChanged(); }

void LocalSocialNetwork::AsyncLoadFriendsUsingApp(UsersCallback loadCallback) {
    if (loadCallback) {
        loadCallback({});
    }
}

void LocalSocialNetwork::AsyncLoadUserPhoto(const std::string&,
                                            std::function<void(std::optional<std::string>)> loadCallback) {
    if (loadCallback) {
        loadCallback(std::nullopt);
    }
}

// Only the failure callback is ever called; the users callback is ignored.
void LocalSocialNetwork::AsyncLoadFriendsToInvite(int, int, UsersCallback, ResultCallback failCallback) {
    if (failCallback) {
        failCallback(false, "use AppInvite");
    }
}

void LocalSocialNetwork::AsyncInviteUser(const std::string&, const std::string&, ResultCallback inviteCallback) {
    if (inviteCallback) {
        inviteCallback(false, "use AppInvite");
    }
}

void LocalSocialNetwork::AsyncPostMessage(const std::vector<std::string>&, const std::string&,
                                          ResultCallback postCallback) {
    if (postCallback) {
        postCallback(false, "not implemented");
    }
}

void LocalSocialNetwork::AsycnJoinToGroup(const std::string&, ResultCallback joinCallback) {
    if (joinCallback) {
        joinCallback(false, "not implemented");
    }
}

}  // namespace Lantrove::Environment::Network::SocialNetwork
