#include "framework/components/Pool.hpp"

#include <spdlog/spdlog.h>

namespace Tindrel::Components {

void LogPoolTemplateWithoutItem(const std::string& name) {
    spdlog::error("pool: the template of '{}' made no item of the pooled type; the object is dropped", name);
}

}  // namespace Tindrel::Components
