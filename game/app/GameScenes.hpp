#pragma once
// The game's scenes, built in code (one builder per scene):
//
//   LoadingScene   Canvas (1080x1920) / Loading (LoadingComponent) / Container (CanvasGroup)
//                  with Progress (filled Image) and Letter (Text)
//   GameScene      Context (SceneContext, SystemInstaller, SoundInstaller with the pooled "Sound"
//                  audio sources below it, the game configuration asset)
//                  Environment (EnvironmentComponent, EnvironmentInstaller) with children
//                      SoundManager, Advertising, AdsSplash, ServerRequestManager
//                  System (SystemController)
//                  Canvas (1080x1920) with Screens, Dialogs and the cover ChangeScreen
//                  (game/app/ScreensScene.hpp)
//
// The game scene is built in stages (context and environment, system, canvas) so that its
// asynchronous load shows progress; nothing in it wakes before the last stage has run.
#include "game/app/EnvironmentSettings.hpp"
#include "platform/engine/Application.hpp"

#include <filesystem>
#include <optional>

namespace Lantrove::App {

inline constexpr const char* LoadingSceneName = "LoadingScene";
inline constexpr const char* GameSceneName = "GameScene";

::Platform::Engine::SceneDefinition LoadingSceneDefinition();
// Reads the game configuration under `assetsRoot` when built, and the environment settings
// there too unless `environment` gives them.
::Platform::Engine::SceneDefinition GameSceneDefinition(
        std::filesystem::path assetsRoot, std::optional<Environment::EnvironmentSettings> environment = std::nullopt);

void RegisterGameScenes(::Platform::Engine::Application& app, const std::filesystem::path& assetsRoot,
                        const std::optional<Environment::EnvironmentSettings>& environment = std::nullopt);

}  // namespace Lantrove::App
