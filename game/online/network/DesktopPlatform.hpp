#pragma once
// The platform game services of the desktop, in place of the phone's: a local profile (the
// computer's user) that signs in at once, the achievements and leaderboards kept as the
// services would keep them for the account ("services.json" of the cloud folder), and the
// cloud saved game "gps_saved_game" as a file of the cloud folder. Two data folders that share
// one cloud folder are two devices of one player: each merges the other's progress into its
// own at its next signed-in session start.
//
// Files of the cloud folder are written through a temporary file of their own name and a
// rename, so a reader (the other device) sees the old text or the new one, never a mix; they
// are readable by their owner only (the account's key is among them). A
// saved game that cannot be read as a JSON object is set aside ("gps_saved_game.damaged-<time>-<n>")
// and the local progress written in its place: a damaged file never reaches the player record.
// After a sign-in nothing is written to the saved game before it has been read once: a save of
// a fresh device (which has pending changes of its own) would otherwise replace the progress
// of the other device before the merge could take it over.
#include "game/online/network/BasePlatform.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace Lantrove::Environment::Network::Platform {

struct DesktopPlatformSettings {
    // The cloud folder; empty: the platform has no cloud (never signed in, nothing saved).
    std::filesystem::path cloudDir;
    // The local profile's name.
    std::string userName = "player";
};

class DesktopPlatform final : public BasePlatform {
public:
    static constexpr const char* SavedFileName = "gps_saved_game";
    static constexpr const char* ServicesFileName = "services.json";
    // The largest saved game read (the short form is a few hundred bytes).
    static constexpr std::uintmax_t MaxSavedGameBytes = 1024 * 1024;

    // What the services' own screens would show; the game shows it in its own dialogs.
    enum class Screen { Achievements, Leaderboards };

    explicit DesktopPlatform(::Platform::DI::Injector& in);
    // Outside a container (tests): the storage and bus may be null.
    DesktopPlatform(Lantrove::Data::Player::Storage* storage, ::Platform::DI::SignalBus* bus,
                    DesktopPlatformSettings settings);
    using BasePlatform::SaveData;

    std::string KeySpentHint() const override { return "achievement_spent_hint"; }
    std::string KeySpent10Hints() const override { return "achievement_spent_10_hints"; }
    std::string KeyCompleteDailyLevel() const override { return "achievement_complete_daily_level"; }
    std::string KeyCompleteMonth() const override { return "achievement_complete_month"; }
    std::string KeyShuffle3Times() const override { return "achievement_shuffle_3_times"; }
    std::string KeyShuffle100Times() const override { return "achievement_shuffle_100_times"; }
    std::string KeyWatchTheVideo() const override { return "achievement_watch_the_video"; }
    std::string KeyFound100SimpleWords() const override { return "achievement_found_100_words"; }
    std::string KeyFound1000SimpleWords() const override { return "achievement_found_1000_words"; }
    std::string KeyFound10000SimpleWords() const override { return "achievement_found_10000_words"; }
    std::string KeyFound10ExtraWords() const override { return "achievement_found_10_extra_words"; }
    std::string KeyFound100ExtraWords() const override { return "achievement_found_100_extra_words"; }
    std::string KeyFound1000ExtraWords() const override { return "achievement_found_1000_extra_words"; }
    std::string KeyCountPacksLevelsLeaderboard() const override { return "leaderboard_packs_levels"; }
    std::string KeyCountDailyLevelsLeaderboard() const override { return "leaderboard_daily_levels"; }

    // Signed in now, and the player record knows a sign-in.
    bool Logined() const override;
    BasePlatform& Init() override;
    BasePlatform& PlatformAsyncLogin(std::function<void(bool success)> callback) override;
    BasePlatform& PlatformSetAchievement(const std::string& key, float progress) override;
    BasePlatform& PlatformAddAchievement(const std::string& key, std::int32_t count,
                                         std::function<void(bool success)> callback) override;
    BasePlatform& PlatformSetScore(const std::string& key, std::int64_t score) override;
    void ShowLeaderboard() override;
    void ShowAchievement() override;
    void SaveData(const std::string& data) override;
    void LoadData(std::function<void(const std::string& text)> callback) override;
    void SignOut() override;
    // While signed in: the account "desktop" with the account's key, 32 random hexadecimal
    // digits kept in services.json (made at the first sign-in of the cloud folder), so the
    // data folders sharing the folder are one account to the game server too.
    std::optional<ServerAccount> Account() override;

    // Who shows the services' screens (the composition root sets it once the dialogs exist).
    void SetShowHandler(std::function<void(Screen)> handler) { _show = std::move(handler); }
    // The services' record of the account: {"achievements": {id: percent}, "leaderboards":
    // {id: score}, "steps": {id: count}}.
    ::Platform::Json::Node ServicesRecord() const;
    const std::string& UserName() const { return _settings.userName; }
    std::filesystem::path SavedGamePath() const { return _settings.cloudDir / SavedFileName; }

private:
    bool WriteCloudFile(const std::string& name, const std::string& text) const;
    void UpdateServicesRecord(const std::function<bool(::Platform::Json::Node&)>& change);

    DesktopPlatformSettings _settings;
    bool _signedIn = false;
    // The saved game was looked at (read, found missing or set aside) since the sign-in.
    bool _cloudRead = false;
    std::function<void(Screen)> _show;
};

}  // namespace Lantrove::Environment::Network::Platform
