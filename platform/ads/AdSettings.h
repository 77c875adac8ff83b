#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/FullScreenGate.h"
#include "platform/core/JsonFwd.h"

namespace tf {

// One house ad: a picture of the game's own bikes or outfits and its line.
struct HousePromo {
  std::string picture;  // content path of a sprite
  std::string headline;
};

// How the game's own ad networks behave: they stand in for the vendors' clients.
struct HouseAdSettings {
  double loadLatency = 1.5;  // seconds from a load request to its fill or failure
  double fillRate = 1;       // chance that a request fills
  double closeAfter = 3;     // seconds before an interstitial can be closed
  double videoSeconds = 15;  // length of a video
  double skipAfter = 5;      // seconds before a video can be skipped
  double rewardAmount = 10;  // what the banner network's rewarded video reports
  std::string rewardType = "coins";
  float bannerScale = 2.25f;  // canvas units per unit pixel on the 1080-tall canvas
  uint64_t seed = 1;          // of the fill draws, so runs repeat
  AdCaps caps;
  std::vector<HousePromo> promos;
};

// The ids the ad component starts with and the networks' behaviour, from the "ads" block of
// content/settings.json.
struct AdSettings {
  std::string videoNetworkId;
  bool videoTestMode = true;
  std::string appId;
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string rewardedUnit;
  bool useTestUnits = false;
  HouseAdSettings house;
};

// Throws ContentError (naming `file` and the field) for a block of the wrong shape.
AdSettings parseAdSettings(const Json& block, const std::string& file);

}  // namespace tf
