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
#include "platform/engine/Application.hpp"

#include <filesystem>

namespace Lantrove::App {

inline constexpr const char* LoadingSceneName = "LoadingScene";
inline constexpr const char* GameSceneName = "GameScene";

::Platform::Engine::SceneDefinition LoadingSceneDefinition();
// Reads the game configuration and the environment settings under `assetsRoot` when built.
::Platform::Engine::SceneDefinition GameSceneDefinition(std::filesystem::path assetsRoot);

void RegisterGameScenes(::Platform::Engine::Application& app, const std::filesystem::path& assetsRoot);

}  // namespace Lantrove::App
