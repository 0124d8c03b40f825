#pragma once
// The level content's name for the framework's fixed-parameter subtractive generator.
#include "framework/components/SubtractiveRandom.hpp"

namespace Lantrove::Data::Preset {

using SubtractiveRandom = Tindrel::Components::SubtractiveRandom;

}  // namespace Lantrove::Data::Preset
