#include "game/app/Program.hpp"

#include "game/app/GalleryScene.hpp"
#include "platform/core/Log.hpp"
#include "platform/host/AutomationDriver.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Host.hpp"
#include "platform/store/PreferencesStore.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#ifndef LANTROVE_VERSION
#define LANTROVE_VERSION "dev"
#endif

namespace Lantrove::App {

int RunProgram(const std::vector<std::string>& args) {
    // Logs go to stderr: stdout belongs to the automation protocol.
    spdlog::set_default_logger(spdlog::stderr_color_mt("lantrove"));
    std::string error;
    auto options = Platform::Host::ParseCommandLine(args, error);
    std::string program = args.empty() ? "lantrove" : args[0];
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(Platform::Host::UsageText(program).c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("lantrove %s\n", LANTROVE_VERSION);
        return 0;
    }
    Platform::Log::SetLevel(options->logLevel);
    if (options->dataDir.empty()) options->dataDir = Platform::Host::DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(options->dataDir, ec);
    if (ec) {
        spdlog::error("cannot create the data folder '{}': {}", options->dataDir, ec.message());
        return 1;
    }

    // The player's preferences; the composition root owns the one store of the run.
    Platform::Store::PreferencesStore prefs(std::filesystem::path(options->dataDir) / "prefs.db");

    Platform::Host::Host host(*options);
    if (!host.Init()) return 1;
    BuildGallery(host);

    if (options->automation) {
        Platform::Host::AutomationDriver driver(host);
        driver.AddCommand("prefs", "prefs KEY", [&](const auto&, const std::string& key, Platform::Json::Node& a) {
            if (key.empty()) throw std::runtime_error("missing key");
            a.Set("key", Platform::Json::Node::String(key));
            a.Set("exists", Platform::Json::Node::Boolean(prefs.HasKey(key)));
            if (prefs.HasKey(key)) a.Set("value", Platform::Json::Node::String(prefs.GetString(key)));
        });
        InstallGalleryAutomation(host, driver);
        if (options->headless) {
            driver.RunBlocking(std::cin, std::cout);
            return 0;
        }
        host.SetBeforeFrame([&] { driver.PollStdin(std::cout); });
        return host.Run();
    }
    return host.Run();
}

}  // namespace Lantrove::App
