#include "game/data/PackInfo.hpp"

#include <algorithm>

namespace Lantrove::Data {

namespace {
std::int32_t SafeCount(std::int32_t countLevels) { return countLevels > 0 ? countLevels : 1; }
}  // namespace

std::int32_t PackInfo::CalcNormalizedLevel(std::int32_t n) const {
  return Infinity ? n % SafeCount(CountLevels) : n;
}

std::int32_t PackInfo::CalcLoopNumber(std::int32_t n) const { return n / SafeCount(CountLevels); }

float PackInfo::CalcProgress(std::int32_t n, bool includeOne) const {
  const std::int32_t count = SafeCount(CountLevels);
  if (Infinity && n != 0) {
    n %= count;
    if (n == 0 && includeOne) {
      n = count;
    }
  }
  return std::clamp(static_cast<float>(n) / static_cast<float>(count), 0.0F, 1.0F);
}

}  // namespace Lantrove::Data
