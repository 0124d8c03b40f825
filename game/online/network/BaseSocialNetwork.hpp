#pragma once
// The social network as the game sees it. The container makes one with the initialise-at-start
// contract, so the network starts with the game and reports an app activation once it is up;
// login, logout, the user's photo, friends, invitations, posts and groups are the interface
// the rest of the system may use (no screen of the game calls them). LocalSocialNetwork serves
// this build: it starts at once and answers as a network the player never signed in to.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Json {
class Node;
}

namespace Lantrove::Environment::Network::SocialNetwork {

struct SocialSettings {
    // The most friends a list holds.
    static constexpr std::size_t ScoreListRequestMaxFriendsCount = 20;
};

// A user of the network; two are the same user when their ids are.
class SocialUserInfo {
public:
    SocialUserInfo(std::string id, std::string name, std::string pictureUrl, std::optional<int> score = {})
            : _id(std::move(id)), _name(std::move(name)), _profilePictureUrl(std::move(pictureUrl)), _score(score) {}

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& ProfilePictureUrl() const { return _profilePictureUrl; }
    std::optional<int> Score() const { return _score; }
    void SetScore(std::optional<int> score) { _score = score; }

    bool operator==(const SocialUserInfo& other) const { return _id == other._id; }
    std::size_t Hash() const { return _id.empty() ? 0 : std::hash<std::string>{}(_id); }
    // {"id", "photo"[, "score"]}
    ::Platform::Json::Node ToJSON() const;

private:
    std::string _id;
    std::string _name;
    std::string _profilePictureUrl;
    std::optional<int> _score;
};

class BaseSocialNetwork {
public:
    using UsersCallback = std::function<void(const std::vector<SocialUserInfo>&)>;
    // success, and the failure's message.
    using ResultCallback = std::function<void(bool, const std::string&)>;

    virtual ~BaseSocialNetwork() = default;

    virtual std::string PlatformString() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual std::string UserId() const = 0;
    virtual bool CanInvite() const = 0;

    // Starts the network; `action` runs once it is up.
    virtual void Init(std::function<void()> action) = 0;
    virtual void RunAfterChangeLoginStatus(std::function<void()> action) = 0;
    virtual void AsyncLoadFriendsUsingApp(UsersCallback loadCallback) = 0;
    virtual void AsyncLogin() = 0;
    virtual void Logout() = 0;
    // The picture's address, or none.
    virtual void AsyncLoadUserPhoto(const std::string& userId,
                                    std::function<void(std::optional<std::string>)> loadCallback) = 0;
    virtual void AsyncLoadFriendsToInvite(int maxCount, int offset, UsersCallback loadCallback,
                                          ResultCallback failCallback) = 0;
    virtual void AsyncInviteUser(const std::string& userId, const std::string& inviteText,
                                 ResultCallback inviteCallback) = 0;
    virtual void AsyncPostMessage(const std::vector<std::string>& attachments, const std::string& message,
                                  ResultCallback postCallback) = 0;
    virtual void AsycnJoinToGroup(const std::string& groupId, ResultCallback joinCallback) = 0;

    // Called once by the container after every injection of the scene.
    void Initialize() { AsyncInit(); }
    // Starts the network unless it is up; then the actions waiting for it run.
    BaseSocialNetwork& AsyncInit();
    // Runs `action` now when the network is up, else once it is. An action registered under a
    // key replaces the one waiting under the same key, so it never runs twice.
    void RunAfterInit(const std::string& key, std::function<void()> action);
    void RunAfterInit(std::function<void()> action) { RunAfterInit(std::string(), std::move(action)); }

protected:
    // Runs (and clears) the actions waiting for initialisation.
    void RunOnInit();

private:
    std::vector<std::pair<std::string, std::function<void()>>> _onInit;
};

// The network of this build: no SDK, nobody signs in. It is up as soon as it starts (and then
// reports the activation to the analytics); a login attempt leaves it signed out, and lists of
// friends are empty; invitations, posts and groups fail.
class LocalSocialNetwork final : public BaseSocialNetwork {
public:
    LocalSocialNetwork();

    std::string PlatformString() const override { return "local"; }
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return false; }
    std::string AccessToken() const override { return {}; }
    std::string UserId() const override { return {}; }
    bool CanInvite() const override { return false; }

    void Init(std::function<void()> action) override;
    void RunAfterChangeLoginStatus(std::function<void()> action) override;
    void AsyncLoadFriendsUsingApp(UsersCallback loadCallback) override;
    void AsyncLogin() override;
    void Logout() override;
    void AsyncLoadUserPhoto(const std::string& userId,
                            std::function<void(std::optional<std::string>)> loadCallback) override;
    void AsyncLoadFriendsToInvite(int maxCount, int offset, UsersCallback loadCallback,
                                  ResultCallback failCallback) override;
    void AsyncInviteUser(const std::string& userId, const std::string& inviteText,
                         ResultCallback inviteCallback) override;
    void AsyncPostMessage(const std::vector<std::string>& attachments, const std::string& message,
                          ResultCallback postCallback) override;
    void AsycnJoinToGroup(const std::string& groupId, ResultCallback joinCallback) override;

    int ActivationsReported() const { return _activations; }

private:
    void FireLoginStatusChanged();

    bool _initialized = false;
    int _activations = 0;
    std::vector<std::function<void()>> _loginStatusChanged;
};

}  // namespace Lantrove::Environment::Network::SocialNetwork
