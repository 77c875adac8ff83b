// The ads block of the settings and the house networks' fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ads/AdSettings.h"
#include "platform/ads/HouseLoads.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"

namespace tf {
namespace {

// A rejected block must throw a ContentError whose message holds the JSON path of the bad field,
// so whoever edits the settings can find it.
TEST(AdSettingsTest, ABrokenBlockNamesTheField) {
  struct Case {
    const char* block;
    const char* where;
  };
  // Only the block itself is parsed here, yet each expected path starts with /ads, so the parser
  // has to add that prefix. Array elements appear by index, as in promos/0.
  for (const Case& c : {Case{R"([1])", "/ads"}, Case{R"({"house": 3})", "/ads/house"},
                        Case{R"({"house": {"fillRate": "all"}})", "/ads/house/fillRate"},
                        Case{R"({"house": {"fillRate": 1.5}})", "/ads/house/fillRate"},
                        Case{R"({"house": {"loadLatency": -1}})", "/ads/house/loadLatency"},
                        Case{R"({"house": {"promos": [{"picture": 4}]}})", "/ads/house/promos/0/picture"},
                        Case{R"({"caps": {"launchQuiet": true}})", "/ads/caps/launchQuiet"},
                        Case{R"({"bannerNetwork": {"testUnits": "yes"}})", "/ads/bannerNetwork/testUnits"}}) {
    SCOPED_TRACE(c.block);
    try {
      parseAdSettings(Json::parse(c.block), "settings.json");
      // Reached only when nothing was thrown; without it an accepted bad block would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

TEST(AdSettingsTest, TheShippedSettingsReadAndEveryPromoPictureExists) {
  std::ifstream in(std::string(TF_CONTENT_DIR) + "/settings.json");
  std::stringstream text;
  text << in.rdbuf();
  const AdSettings s = parseAdSettings(parseContentJson(text.str(), "settings.json").at("ads"), "settings.json");
  EXPECT_EQ(s.videoNetworkId.size(), 7u);
  EXPECT_FALSE(s.appId.empty());
  EXPECT_FALSE(s.interstitialUnit.empty());
  EXPECT_EQ(s.house.caps.interstitialInterval, 90);
  EXPECT_EQ(s.house.caps.launchQuiet, 60);
  // Fatal on purpose: with an empty list the loop below would check nothing and still pass.
  ASSERT_FALSE(s.house.promos.empty());
  for (const HousePromo& p : s.house.promos) {
    EXPECT_TRUE(std::filesystem::exists(std::string(TF_CONTENT_DIR) + "/" + p.picture)) << p.picture;
    EXPECT_FALSE(p.headline.empty());
  }
}

TEST(HouseLoadsTest, AnswersComeAfterTheLatencyInOrderAndFillAtTheirRate) {
  HouseLoads loads(1.5, 0.25, 42);
  std::vector<int> answered;
  // Requests made at 0, 0.1 and 0.2 s fall due at 1.5, 1.6 and 1.7 s. The index is captured by
  // value because the callbacks run after the loop has ended.
  for (int i = 0; i < 3; ++i) loads.request(0.1 * i, [&answered, i](bool) { answered.push_back(i); });
  loads.tick(1.55);
  EXPECT_EQ(answered, std::vector<int>{0});
  loads.tick(1.7);
  EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(loads.pending(), 0u);

  int filled = 0;
  for (int i = 0; i < 400; ++i) loads.request(0, [&filled](bool f) { filled += f; });
  loads.tick(2);
  // A rate of 0.25 over 400 requests gives about 100 fills; the bounds leave 40 either way for
  // chance.
  EXPECT_GT(filled, 60);
  EXPECT_LT(filled, 140);
  // The two extreme rates leave nothing to chance, so their counts are exact. With no latency, a
  // tick at the time of the request already answers it.
  for (double rate : {0.0, 1.0}) {
    HouseLoads sure(0, rate, 1);
    int yes = 0;
    for (int i = 0; i < 50; ++i) sure.request(0, [&yes](bool f) { yes += f; });
    sure.tick(0);
    EXPECT_EQ(yes, rate == 1.0 ? 50 : 0);
  }
}

}  // namespace
}  // namespace tf
