// Which addresses the game hands to the host's opener (the store page, a promotion's link): one
// table of cases for the rule and for the hand-over.
#include "game/core/ExternalUrl.hpp"

#include "game/core/DeviceHooks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lantrove::GameSystem {
namespace {

struct UrlCase {
    const char* url;
    bool open;
};

constexpr UrlCase Cases[] = {
        {"https://example.org/game", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/x?y=1", true},
        {"HTTP://lantrove.example/", true},
        {"", false},
        {"example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"ftp://example.org", false},
        {"httpx://example.org", false},
        {"https:///nohost", false},
        {"https://", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n; rm -rf ~", false},
};

TEST(ExternalUrlTest, OnlyHttpAndHttpsAddressesWithAHostAndNoSpacesAreOpenable) {
    for (const UrlCase& c : Cases) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.open) << c.url;
    }
}

TEST(ExternalUrlTest, OnlyOpenableAddressesAreHandedToTheHost) {
    std::vector<std::string> opened;
    DeviceHooks device;
    // The hook accepts whatever it gets, so a false result for a refused row comes from the rule
    // and not from the host.
    device.OpenUrl = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    std::vector<std::string> openable;
    for (const UrlCase& c : Cases) {
        EXPECT_EQ(OpenExternalUrl(&device, c.url), c.open) << c.url;
        if (c.open) {
            openable.emplace_back(c.url);
        }
    }
    // Comparing the whole lists also catches a refused address that reached the hook, a double
    // call or altered text.
    EXPECT_EQ(opened, openable);
    // The address has an openable form, so the missing hooks alone cause the refusal.
    EXPECT_FALSE(OpenExternalUrl(nullptr, "https://lantrove.example/"));
}

}  // namespace
}  // namespace Lantrove::GameSystem
