/*
 * Logs a failed pool template here, so the pool's header need not include the logger.
 */
#include "framework/components/Pool.hpp"

#include "platform/core/Log.hpp"

namespace Tindrel::Components {

void LogPoolTemplateWithoutItem(const std::string& name) {
    LOG_ERROR("pool: the template of '{}' made no item of the pooled type; the object is dropped", name);
}

}  // namespace Tindrel::Components
