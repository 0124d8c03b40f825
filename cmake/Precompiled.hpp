#pragma once
// The standard headers that nearly every source file of the project includes (and fmt's core,
// which platform/core/Log.hpp brings in), precompiled once per larger module (cmake/Modules.cmake)
// instead of parsed again for each file: parsing them was a fifth to a third of the time a game
// file took to compile. Only outside headers belong here: a project header would rebuild every
// module whenever it changed.
#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>
