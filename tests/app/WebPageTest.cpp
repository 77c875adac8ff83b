// The web addresses the settings name, and opening them only where there is a window.
#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/app/WebPage.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

TEST(WebPage, OnlyWebAddressesAreTakenFromTheSettings) {
  struct Case {
    Json value;
    bool taken;
  } cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com/apps?id=7", true},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.com/with space", false},
      {42, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    // A new Runtime for each case, so addresses accepted in one cannot be found by the next.
    Runtime rt;
    rt.log().setEcho(false);
    Json settings = {{"webPages", {{"privacyPolicy", c.value}}}};
    if (c.taken) {
      readWebPages(rt, settings, "settings.json");
      EXPECT_EQ(rt.service<WebPages>()->addresses.at("privacyPolicy"), c.value.get<std::string>());
    } else {
      try {
        readWebPages(rt, settings, "settings.json");
        ADD_FAILURE() << "taken";
      } catch (const ContentError& e) {
        // The message must give the JSON path of the bad entry, so that one address among several
        // can be found.
        EXPECT_NE(std::string(e.what()).find("/webPages/privacyPolicy"), std::string::npos) << e.what();
      }
    }
  }
}

TEST(WebPage, OutsideAWindowThePageIsLoggedAndNotOpened) {
  Runtime rt;
  rt.log().setEcho(false);
  readWebPages(rt, {{"webPages", {{"rateUs", "https://example.com/rate"}}}}, "settings.json");
  // Nothing here sets mayOpen after reading, so this is the value readWebPages leaves. openWebPage
  // then returns false and logs the address instead.
  EXPECT_FALSE(rt.service<WebPages>()->mayOpen);
  EXPECT_FALSE(openWebPage(rt, "rateUs"));
  EXPECT_TRUE(rt.log().contains("Web page rateUs: https://example.com/rate (not opened outside a window)"));
  EXPECT_FALSE(openWebPage(rt, "unknown"));
  EXPECT_TRUE(rt.log().contains("Web page unknown: no address in the settings"));
}

TEST(WebPage, SettingsWithoutWebPagesLeaveNone) {
  Runtime rt;
  readWebPages(rt, {{"physicsLayers", {"Default"}}}, "settings.json");
  // Without a "webPages" key no service is registered, and the lookup gives null; callers have to
  // allow for that.
  EXPECT_EQ(rt.service<WebPages>(), nullptr);
  EXPECT_THROW(readWebPages(rt, {{"webPages", {"https://example.com"}}}, "settings.json"), ContentError);
}

}  // namespace
}  // namespace tf
