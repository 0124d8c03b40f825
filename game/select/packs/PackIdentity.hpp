#pragma once
// The pack a card shows: bound in each card's own context by the card factories, so that the
// card and its elements learn their pack id by injection.
#include <cstdint>

namespace Lantrove::GameSystem::Screens::SelectLevel {

struct PackIdentity {
    std::int32_t packId = -1;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
