#include "platform/device/web_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/headless_device_services.h"
#include "platform/log/log_capture.h"
#include "platform/testing/test_world.h"

namespace {

// The engine's one way out of the game: a web address reaches the device's opener, anything else
// is refused with a line saying so and never reaches it.
TEST(WebAddress, OpensOnlyWebAddressesThroughTheDevice) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://store.example/apps/details?id=com.playhouse.game", true},
      {"http://example.org/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://store.example/a b", false},
      {"", false},
  };
  TestWorld tw;
  std::vector<std::string> want;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    tw.log().Clear();
    EXPECT_EQ(WebAddress::Open(c.url), c.opens);
    if (c.opens) want.push_back(c.url);
    EXPECT_EQ(tw.log().Contains(std::string("not a web address, not opened: ") + c.url), !c.opens);
  }
  EXPECT_EQ(tw.device().OpenedURLs(), want);
}

TEST(WebAddress, WithoutAWorldNothingOpensAndNoLinkIsBuilt) {
  LogCapture log(true);
  EXPECT_FALSE(WebAddress::Open("https://example.org/"));
  EXPECT_EQ(WebAddress::StoreLink("com.playhouse.game"), "");
}

}  // namespace
