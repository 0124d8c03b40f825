#include "game/online/network/BasePlatform.hpp"

#include "game/data/Storage.hpp"
#include "platform/di/Injector.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove::Environment::Network::Platform {

BasePlatform::BasePlatform(::Platform::DI::Injector& in)
        : _storage(in.Get<Lantrove::Data::Player::Storage>()), _signalBus(&in.Bus()) {}

void BasePlatform::Initialize() { Init(); }

void BasePlatform::SaveData() {
    if (_storage != nullptr) {
        SaveData(_storage->Player().GenShortData().ToString());
    }
}

void BasePlatform::RestorePlatformData() {
    if (Logined()) {
        RestoreAndSave();
    } else {
        _needRestorePlatformData = true;
    }
}

void BasePlatform::RestoreAndSave() {
    LoadData([this](const std::string& text) {
        if (_storage == nullptr) {
            return;
        }
        _storage->Player().RestoreFromShortData(::Platform::Json::Parse(text, "saved game"));
        _storage->Player().SaveWithoutServer();
        SaveData();
    });
}

}  // namespace Lantrove::Environment::Network::Platform
