/*
 * Logs the error when Factory::Create has no way to build its product.
 */
#include "platform/di/Factory.hpp"

#include "platform/core/Log.hpp"

namespace Platform::DI {

void LogFactoryCannotBuild(TypeKey product) {
    LOG_ERROR("factory of {} has no method and cannot construct the type itself", TypeName(product));
}

}  // namespace Platform::DI
