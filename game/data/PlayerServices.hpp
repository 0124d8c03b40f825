#pragma once
// What the player record needs from the rest of the game, as narrow interfaces: the signals it
// fires, the remote tunables its meters take, the clock, the game
// server client and the platform saved game. The composition root adapts the real services
// (signal bus, remote configuration, game server client, platform game
// services) to these; every pointer may be null, which means "nobody listens" or "defaults".
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/PackInfo.hpp"
#include "game/theme/palette/ColorPaletteGame.hpp"
#include "platform/core/Clock.hpp"

namespace Lantrove::Data::Player {

// The environment signals fired by the records and the storage; none carries data.
enum class PlayerSignal {
    CountHintsUpdate,
    NoAdsUpdate,
    ThemeUpdate,
    CrossPromoUpdate,
    NotCylonUpdate,
    DataRestore,
    LocaleChanged,
};

class IPlayerSignals {
public:
    virtual ~IPlayerSignals() = default;
    virtual void Fire(PlayerSignal signal) = 0;
};

// The remote tunables read by the records and the level state, at the moment of use.
class IEconomyConfig {
public:
    virtual ~IEconomyConfig() = default;
    virtual std::int32_t MaxValueExtra() const = 0;        // "economic_max_value_extra", 100
    virtual std::int32_t CountLevels4Gift() const = 0;     // "economic_count_levels_for_gift", 8
    virtual std::int32_t StartGiftFromPackId() const = 0;  // "economic_start_gift_from_pack_id", 1
    virtual std::string ABGroupName() const = 0;           // "group", "none"
};

// The built-in defaults, used when no remote configuration is wired in.
class DefaultEconomyConfig final : public IEconomyConfig {
public:
    std::int32_t MaxValueExtra() const override { return 100; }
    std::int32_t CountLevels4Gift() const override { return 8; }
    std::int32_t StartGiftFromPackId() const override { return 1; }
    std::string ABGroupName() const override { return "none"; }
};

// The game server client's part in saving: called after a save that changed the short form.
class IServerSync {
public:
    virtual ~IServerSync() = default;
    virtual void RestoreAndSaveData() = 0;
};

// The platform game services' part in saving: write the short form to the cloud saved game.
class IPlatformSaves {
public:
    virtual ~IPlatformSaves() = default;
    virtual void SaveData() = 0;
};

// The game configuration the records need: the ordered pack list and the palette of each
// colour theme.
struct GameConfig {
    std::vector<PackInfo> Packs;
    Lantrove::Theme::ThemePalettes Palettes;
};

struct PlayerServices {
    IPlayerSignals* Signals = nullptr;
    const IEconomyConfig* Remote = nullptr;
    IServerSync* Server = nullptr;
    IPlatformSaves* Platform = nullptr;
    const GameConfig* Config = nullptr;
    // The local clock; the device's clock when null.
    const ::Platform::Core::IClock* Clock = nullptr;
    // The device's system language as an ISO 639 code ("ru", "ja", ...).
    std::string SystemLanguage = "en";
};

}  // namespace Lantrove::Data::Player
