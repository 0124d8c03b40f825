/*
 * Stands in for online game services with files in one local folder. Signing in only prepares that
 * folder and sets a session flag; Logined() also needs the login kept in the player record, and it
 * gates the writes and the loading of the saved game. Achievements, steps, scores and the account
 * key go through UpdateServicesRecord, which reads the whole JSON record, changes it and writes it
 * back. The saved game has its own path, where LoadData has to run after each sign-in before
 * SaveData writes anything. Both paths end in WriteCloudFile.
 */
#include "game/online/network/DesktopPlatform.hpp"

#include "game/data/Storage.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RandomHex.hpp"
#include "platform/di/Injector.hpp"
#include "platform/json/Json.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>

namespace Lantrove::Environment::Network::Platform {

using ::Platform::Json::Node;

namespace {

// Without registered settings the defaults apply, and their empty cloudDir makes every sign-in
// fail. The result is a copy, so settings changed in the container later are not seen.
DesktopPlatformSettings SettingsFrom(::Platform::DI::Injector& in) {
    auto* settings = in.TryGet<DesktopPlatformSettings>();
    return settings ? *settings : DesktopPlatformSettings{};
}

// "<pid>-<n>": a part of a file name that no other process, nor another call of this one, uses.
std::string UniqueName() {
    // Atomic, so calls from several threads still get different numbers. In process 4711 the first
    // two names are "4711-1" and "4711-2".
    static std::atomic<unsigned> counter{0};
    return std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++counter);
}

constexpr std::size_t AccountKeyLength = 32;

// Checks the form only: the exact length and lower-case digits. A record without an account gives
// "", which fails on length, so a missing key and a malformed one are both replaced in Account().
bool IsAccountKey(const std::string& key) {
    return key.size() == AccountKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// 16 bytes of the system's cryptographic random source as hexadecimal digits; empty when the
// source fails.
std::string NewAccountKey() { return ::Platform::Core::RandomHex(AccountKeyLength / 2).value_or(""); }

}  // namespace

DesktopPlatform::DesktopPlatform(::Platform::DI::Injector& in) : BasePlatform(in), _settings(SettingsFrom(in)) {}

DesktopPlatform::DesktopPlatform(Lantrove::Data::Player::Storage* storage, ::Platform::DI::SignalBus* bus,
                                 DesktopPlatformSettings settings)
        : BasePlatform(storage, bus), _settings(std::move(settings)) {}

BasePlatform& DesktopPlatform::Init() {
    if (_settings.cloudDir.empty()) {
        LOG_INFO("platform game services: no cloud folder; signing in is not possible");
    }
    return *this;
}

// The two conditions are set apart from each other: a successful PlatformAsyncLogin raises only
// _signedIn, and this class never sets the player record's flag, it only clears it in SignOut.
// Without a storage the answer is always false.
bool DesktopPlatform::Logined() const {
    auto* storage = GetStorage();
    return _signedIn && storage != nullptr && storage->Player().PlatformCache().Logined();
}

BasePlatform& DesktopPlatform::PlatformAsyncLogin(std::function<void(bool success)> callback) {
    // The cloud folder is made at the first sign-in, not before: a player who never signs in
    // leaves no trace beside the data folder.
    bool success = !_settings.cloudDir.empty();
    if (success) {
        std::error_code ec;
        std::filesystem::create_directories(_settings.cloudDir, ec);
        // A folder that already exists is no error for create_directories, so ec is set only when
        // the folder really cannot be used or made.
        if (ec) {
            LOG_WARN("platform game services: the cloud folder '{}' cannot be made ({})", _settings.cloudDir.string(),
                     ec.message());
            success = false;
        }
    }
    // Both flags are settled before the callback runs, so it already sees the new state. Clearing
    // _cloudRead also on a repeated sign-in forces a fresh read, since another device may have
    // written the saved game in the meantime.
    _signedIn = success;
    _cloudRead = false;
    LOG_INFO("platform game services: {} as {}", success ? "signed in" : "cannot sign in", _settings.userName);
    if (callback) {
        callback(success);
    }
    return *this;
}

// Listeners are told last, when the session flag and the player record's flag are both down, so a
// listener that asks Logined() gets false.
void DesktopPlatform::SignOut() {
    _signedIn = false;
    _cloudRead = false;
    if (auto* storage = GetStorage()) {
        storage->Player().PlatformCache().ClearLogined().Save();
    }
    LOG_INFO("platform game services: signed out");
    FireStatusChanged();
}

std::optional<ServerAccount> DesktopPlatform::Account() {
    if (!Logined()) {
        return std::nullopt;
    }
    std::string key = ServicesRecord()["account"].AsString("");
    if (!IsAccountKey(key)) {
        key = NewAccountKey();
        if (key.empty()) {
            LOG_WARN("platform game services: no random source for the account's key; the game server is not told");
            return std::nullopt;
        }
        // The change goes through the record as it is on disk, so the achievements and scores
        // beside the key are kept.
        UpdateServicesRecord([&key](Node& record) {
            record.Set("account", Node::String(key));
            return true;
        });
    }
    return ServerAccount{"desktop", key};
}

// Always returns an object, empty when there is no folder, no text or no JSON object, so callers
// may index it unchecked. A malformed file stays on disk until the next update writes over it.
Node DesktopPlatform::ServicesRecord() const {
    if (_settings.cloudDir.empty()) {
        return Node::Object();
    }
    auto text =
            ::Platform::Core::ReadFile(_settings.cloudDir / ServicesFileName, ::Platform::Core::MaxSettingsFileBytes);
    if (!text) {
        return Node::Object();
    }
    Node record = ::Platform::Json::Parse(*text, "the platform services' record");
    if (!record.IsObject()) {
        LOG_WARN("platform game services: {} is not a JSON object; it starts afresh", ServicesFileName);
        return Node::Object();
    }
    return record;
}

// `change` edits the record in place and returns whether it is worth writing; false leaves the
// file untouched. Reading anew on each call carries along entries another device has written
// before.
void DesktopPlatform::UpdateServicesRecord(const std::function<bool(Node&)>& change) {
    Node record = ServicesRecord();
    if (change(record)) {
        WriteCloudFile(ServicesFileName, record.ToString());
    }
}

namespace {

// The member `group` of the record as an object, made when missing or of another kind.
Node GroupOf(Node& record, const char* group) {
    // The callers set members on the returned node and then write `record`, so they rely on it
    // referring to the record's own content and not to a copy.
    if (!record[group].IsObject()) {
        record.Set(group, Node::Object());
    }
    return record[group];
}

}  // namespace

BasePlatform& DesktopPlatform::PlatformSetAchievement(const std::string& key, float progress) {
    if (!Logined()) {
        return *this;
    }
    // Progress is a fraction and is stored as a percentage: 0.25 becomes 25, 1.7 is cut to 100 and
    // a negative value to 0.
    const double percent = std::clamp(static_cast<double>(progress) * 100.0, 0.0, 100.0);
    UpdateServicesRecord([&](Node& record) {
        Node achievements = GroupOf(record, "achievements");
        // Stored progress never falls: with 50 on record, a report of 25 writes nothing. A missing
        // entry counts as 0, so zero progress does not create one.
        if (achievements[key].AsDouble(0) >= percent) {
            return false;
        }
        achievements.Set(key, Node::Float(percent));
        return true;
    });
    return *this;
}

BasePlatform& DesktopPlatform::PlatformAddAchievement(const std::string& key, std::int32_t count,
                                                      std::function<void(bool success)> callback) {
    // The callback runs before this method returns, whether signed in or not, and gets false when
    // signed out.
    const bool success = Logined();
    if (success) {
        UpdateServicesRecord([&](Node& record) {
            Node steps = GroupOf(record, "steps");
            // Steps add up, unlike percentages and scores, which keep the highest: 3 on record and
            // a count of 2 give 5.
            steps.Set(key, Node::Integer(steps[key].AsLong(0) + count));
            return true;
        });
    }
    if (callback) {
        callback(success);
    }
    return *this;
}

BasePlatform& DesktopPlatform::PlatformSetScore(const std::string& key, std::int64_t score) {
    if (!Logined()) {
        return *this;
    }
    UpdateServicesRecord([&](Node& record) {
        Node boards = GroupOf(record, "leaderboards");
        // The test for a missing entry lets a first score of 0 or less onto the board; AsLong(0)
        // alone would make 0 >= 0 and drop it. After that only a higher score replaces the old
        // one: with 120 stored, 90 is ignored and 130 written.
        if (!boards[key].IsMissing() && boards[key].AsLong(0) >= score) {
            return false;
        }
        boards.Set(key, Node::Integer(score));
        return true;
    });
    return *this;
}

void DesktopPlatform::ShowLeaderboard() {
    // The handler is set from outside and may still be empty; calling an empty std::function would
    // throw.
    if (Logined() && _show) {
        _show(Screen::Leaderboards);
    }
}

void DesktopPlatform::ShowAchievement() {
    if (Logined() && _show) {
        _show(Screen::Achievements);
    }
}

bool DesktopPlatform::WriteCloudFile(const std::string& name, const std::string& text) const {
    const std::filesystem::path target = _settings.cloudDir / name;
    // Placed beside the target so that the rename stays within one file system, for example
    // "services.json.4711-3.tmp". The unique part keeps two writers from sharing a temporary file.
    const std::filesystem::path temporary = _settings.cloudDir / (name + "." + UniqueName() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered text out now, so that a write error shows in the stream's state
        // tested below. A failed open ends up there too. The enclosing block closes the file
        // before the rename.
        out.flush();
        std::error_code denied;
        std::filesystem::permissions(temporary,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, denied);
        if (!out) {
            LOG_WARN("platform game services: cannot write {} in the cloud folder", name);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        LOG_WARN("platform game services: cannot replace {} in the cloud folder ({})", name, ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

void DesktopPlatform::SaveData(const std::string& data) {
    LOG_DEBUG("Open Saved Game {}", Logined());
    if (!Logined()) {
        return;
    }
    // Text refused here is dropped, not queued; it reaches the cloud only with a later save.
    if (!_cloudRead) {
        LOG_DEBUG("the saved game is written once it has been read since the sign-in");
        return;
    }
    WriteCloudFile(SavedFileName, data);
}

// The callback gets the text only when it is a JSON object. With a missing, empty or damaged saved
// game the method ends without calling it.
void DesktopPlatform::LoadData(std::function<void(const std::string& text)> callback) {
    LOG_DEBUG("Open Saved Game {}", Logined());
    if (!Logined()) {
        return;
    }
    const std::filesystem::path path = SavedGamePath();
    // Has to be raised before the BasePlatform::SaveData() calls below, because SaveData(data)
    // turns text away while the flag is down.
    _cloudRead = true;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Nothing in the cloud yet: this device's progress becomes the saved game.
        BasePlatform::SaveData();
        return;
    }
    auto text = ::Platform::Core::ReadFile(path, MaxSavedGameBytes);
    if (text && text->empty()) {
        return;  // an empty saved game: nothing to merge
    }
    if (!text || !::Platform::Json::Parse(*text, "the cloud saved game").IsObject()) {
        // The time and the unique part keep an earlier damaged copy from being overwritten, as in
        // "gps_saved_game.damaged-1700000000-4711-2".
        const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                        .count();
        const std::string aside =
                std::string(SavedFileName) + ".damaged-" + std::to_string(seconds) + "-" + UniqueName();
        // Moved away before the save below, which would otherwise replace the damaged text and
        // leave nothing to look into.
        std::filesystem::rename(path, _settings.cloudDir / aside, ec);
        LOG_WARN(
                "platform game services: the cloud saved game is not readable; set aside as {}, and this "
                "device's progress written in its place",
                aside);
        BasePlatform::SaveData();
        return;
    }
    LOG_DEBUG("Restore GPS Data {}", *text);
    if (callback) {
        callback(*text);
    }
}

}  // namespace Lantrove::Environment::Network::Platform
