// The remote configuration's three inputs (one fuzz input carries remote_config.json,
// remote_config_active.json and the configured address's answer, separated by \x01): any
// of them, however malformed, nested or large, leaves the service answering values, and a
// fetch always completes.
#include <cstdlib>
#include <stdexcept>

#include "FuzzSupport.hpp"
#include "platform/services/LocalRemoteConfig.hpp"

using Platform::Services::LocalRemoteConfig;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = Fuzz::Split(Fuzz::Text(data, size), "\x01", 3);
    const auto& folder = Fuzz::Folder().Path();
    std::filesystem::remove(folder / LocalRemoteConfig::ConfigFileName);
    std::filesystem::remove(folder / LocalRemoteConfig::ActiveFileName);
    Fuzz::WriteFile(folder / LocalRemoteConfig::ConfigFileName, pieces[0]);
    if (pieces.size() > 1) {
        Fuzz::WriteFile(folder / LocalRemoteConfig::ActiveFileName, pieces[1]);
    }
    const std::string answer = pieces.size() > 2 ? std::string(pieces[2]) : std::string();

    LocalRemoteConfig config(
            {folder, "http://127.0.0.1:9/config",
             [&answer](const std::string&, std::function<void(bool, std::string)> done) { done(true, answer); }});
    bool completed = false;
    config.FetchAndActivate([&completed](bool) { completed = true; });
    for (int i = 0; i < 4 && !completed; ++i) {
        config.Poll();
    }
    if (!completed) {
        std::abort();
    }
    for (const char* key : {"group", "economic_max_value_extra", "economic_count_levels_for_gift", ""}) {
        const auto value = config.GetValue(key);
        (void)value.StringValue();
        try {
            (void)value.LongValue();
        } catch (const std::invalid_argument&) {
            // A text that is not a number: its readers take their default then.
        }
    }
    // What the fetch activated is what the next run starts from.
    LocalRemoteConfig next({folder, {}, {}});
    (void)next.GetValue("group").StringValue();
    return 0;
}
