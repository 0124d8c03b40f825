#pragma once
// The whole dependency-injection module: containers, bindings, installers, factories, pools
// and the signal bus.
#include "platform/di/Container.hpp"
#include "platform/di/ComponentFactory.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/di/Factory.hpp"
#include "platform/di/Injectable.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/Installer.hpp"
#include "platform/di/ObjectPool.hpp"
#include "platform/di/SignalBus.hpp"
