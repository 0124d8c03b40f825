// The planned reminders file as an earlier run (or a tester) left it: any text gives a working
// service, a reminder planned then gets an id of its own, and the file it writes reads back to
// the same plans, whenever the machine let it be written.
#include <algorithm>
#include <cstdlib>

#include "FuzzSupport.hpp"
#include "platform/services/LocalNotifications.hpp"

using Platform::Services::LocalNotifications;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Fuzz::Folder().Path();
    std::filesystem::remove(folder / (std::string(LocalNotifications::FileName) + ".damaged"));
    Fuzz::WriteFile(folder / LocalNotifications::FileName, Fuzz::Text(data, size));
    Platform::Core::ManualClock clock(Platform::Core::DateTime(2021, 3, 14, 12, 0, 0));

    LocalNotifications notifications(folder, clock);
    notifications.RegisterChannel({"fuzz", "Fuzz", "", {}, false, false, false, false});
    const auto id =
            notifications.Schedule({"Title", "Text", "icon_small", Platform::Core::DateTime(2021, 3, 15)}, "fuzz");
    if (id <= 0) {
        std::abort();
    }
    const auto& scheduled = notifications.Scheduled();
    if (std::count_if(scheduled.begin(), scheduled.end(), [id](const auto& n) { return n.Id == id; }) != 1) {
        std::abort();
    }
    // A write the machine refused (a full disk: logged, and the file keeps what it held) leaves
    // nothing to read back; the input is not a finding, and not one to keep either.
    if (notifications.LastWriteFailed()) {
        return -1;
    }
    LocalNotifications again(folder, clock);
    if (again.Scheduled() != notifications.Scheduled() || again.Displayed() != notifications.Displayed()) {
        std::abort();
    }
    return 0;
}
