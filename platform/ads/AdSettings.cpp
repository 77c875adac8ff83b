/*
 * Turns the "ads" block of the settings into an AdSettings, starting from the struct's default
 * values and overwriting just the fields the block names. parseAdSettings walks the block section
 * by section: section hands it a sub-object and read copies single values out of it. An absent
 * section or key is accepted, while a wrong type or a fill rate or latency out of range throws a
 * ContentError with the field's path. The caller therefore gets a complete AdSettings or none.
 */
#include "platform/ads/AdSettings.h"

#include "platform/core/ContentError.h"
#include "platform/core/Json.h"

namespace tf {
namespace {

template <class T>
void read(const Json& j, const char* key, T& into, const std::string& file, const std::string& at) {
  // A missing key leaves `into` untouched, which is how the defaults in the header survive.
  if (!j.contains(key)) return;
  try {
    into = j.at(key).get<T>();
  } catch (const Json::exception&) {
    throw ContentError(file, at + "/" + key, "wrong type");
  }
}

const Json& section(const Json& j, const char* key, const std::string& file) {
  // Static because a reference to it is returned: reads from an absent section then find no keys
  // and keep the defaults.
  static const Json empty = Json::object();
  if (!j.contains(key)) return empty;
  if (!j.at(key).is_object()) throw ContentError(file, std::string("/ads/") + key, "expected an object");
  return j.at(key);
}

}  // namespace

AdSettings parseAdSettings(const Json& block, const std::string& file) {
  if (!block.is_object()) throw ContentError(file, "/ads", "expected an object");
  AdSettings s;
  const Json& video = section(block, "videoNetwork", file);
  read(video, "gameId", s.videoNetworkId, file, "/ads/videoNetwork");
  read(video, "testMode", s.videoTestMode, file, "/ads/videoNetwork");
  const Json& banner = section(block, "bannerNetwork", file);
  const std::string b = "/ads/bannerNetwork";
  read(banner, "appId", s.appId, file, b);
  read(banner, "bannerUnit", s.bannerUnit, file, b);
  read(banner, "interstitialUnit", s.interstitialUnit, file, b);
  read(banner, "rewardedUnit", s.rewardedUnit, file, b);
  read(banner, "testUnits", s.useTestUnits, file, b);
  const Json& house = section(block, "house", file);
  const std::string h = "/ads/house";
  HouseAdSettings& hs = s.house;
  read(house, "loadLatency", hs.loadLatency, file, h);
  read(house, "fillRate", hs.fillRate, file, h);
  read(house, "closeAfter", hs.closeAfter, file, h);
  read(house, "videoSeconds", hs.videoSeconds, file, h);
  read(house, "skipAfter", hs.skipAfter, file, h);
  read(house, "rewardAmount", hs.rewardAmount, file, h);
  read(house, "rewardType", hs.rewardType, file, h);
  read(house, "bannerScale", hs.bannerScale, file, h);
  read(house, "seed", hs.seed, file, h);
  // HouseLoads hands this to std::bernoulli_distribution, which requires a probability from 0 to
  // 1.
  if (hs.fillRate < 0 || hs.fillRate > 1) throw ContentError(file, h + "/fillRate", "expected 0 to 1");
  if (hs.loadLatency < 0) throw ContentError(file, h + "/loadLatency", "expected 0 or more");
  if (house.contains("promos")) {
    const Json& list = house.at("promos");
    if (!list.is_array()) throw ContentError(file, h + "/promos", "expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
      // A wrong type in the third promo's headline is reported at /ads/house/promos/2/headline.
      const std::string at = h + "/promos/" + std::to_string(i);
      if (!list[i].is_object()) throw ContentError(file, at, "expected an object");
      HousePromo promo;
      read(list[i], "picture", promo.picture, file, at);
      read(list[i], "headline", promo.headline, file, at);
      hs.promos.push_back(promo);
    }
  }
  // The caps sit beside "house" in the block, yet are stored inside the house settings.
  const Json& caps = section(block, "caps", file);
  read(caps, "interstitialInterval", hs.caps.interstitialInterval, file, "/ads/caps");
  read(caps, "launchQuiet", hs.caps.launchQuiet, file, "/ads/caps");
  read(caps, "fullScreenGap", hs.caps.fullScreenGap, file, "/ads/caps");
  return s;
}

}  // namespace tf
