/*
 * Start-up wiring for ads: settings are parsed, then one gate built from their caps is shared by
 * the banner and video networks. The runtime takes ownership of everything created here. The
 * ticking system goes in last and holds plain references to the two networks, so it must not tick
 * after those services are gone.
 */
#include "platform/ads/Install.h"

#include <memory>

#include "platform/ads/AdSettings.h"
#include "platform/ads/HouseBannerNetwork.h"
#include "platform/ads/HouseVideoNetwork.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Template.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/System.h"

namespace tf {
namespace {

class HouseAdSystem : public System {
 public:
  HouseAdSystem(HouseBannerNetwork& banner, HouseVideoNetwork& video) : banner_(banner), video_(video) {}
  void pollInput(Runtime&) override {
    banner_.tick();
    video_.tick();
  }

 private:
  HouseBannerNetwork& banner_;
  HouseVideoNetwork& video_;
};

}  // namespace

void installAds(Runtime& runtime) {
  const std::string file = "settings.json";
  AdSettings settings;
  // With no text, or no "ads" entry in it, the default-constructed settings are installed.
  if (auto text = readContentFile(runtime, file)) {
    Json j = parseContentJson(*text, file);
    if (j.is_object() && j.contains("ads")) settings = parseAdSettings(j["ads"], file);
  }
  installAds(runtime, settings);
}

void installAds(Runtime& runtime, const AdSettings& settings) {
  if (runtime.service<BannerNetwork>()) return;
  runtime.provide(std::make_unique<AdSettings>(settings));
  FullScreenGate& gate = runtime.provide(std::make_unique<FullScreenGate>(settings.house.caps));
  auto banner = std::make_unique<HouseBannerNetwork>(runtime, settings.house, gate);
  auto video = std::make_unique<HouseVideoNetwork>(runtime, settings.house, gate);
  // Taken before the moves below empty the pointers; the system needs the concrete type because
  // VideoNetwork declares no tick().
  HouseBannerNetwork& b = *banner;
  HouseVideoNetwork& v = *video;
  runtime.provide<BannerNetwork>(std::move(banner));
  runtime.provide<VideoNetwork>(std::move(video));
  runtime.addSystem(std::make_unique<HouseAdSystem>(b, v));
}

}  // namespace tf
