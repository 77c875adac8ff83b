/*
 * Keeps one house video ready to play. initialize queues the first load, a fill makes the video
 * available, and show plays it on the HouseScreen while the next one is already being fetched.
 * tick has to run regularly, as it answers the loads and advances the screen.
 */
#include "platform/ads/HouseVideoNetwork.h"

#include "platform/core/Runtime.h"

namespace tf {

HouseVideoNetwork::HouseVideoNetwork(Runtime& runtime, HouseAdSettings settings, FullScreenGate& gate)
    : runtime_(runtime),
      settings_(std::move(settings)),
      gate_(gate),
      // Its own draws, apart from the banner network's, so one network's traffic never
      // changes the other's fills.
      loads_(settings_.loadLatency, settings_.fillRate, settings_.seed + 1),
      screen_(runtime, settings_, gate) {}

void HouseVideoNetwork::initialize(const std::string& gameId, bool testMode) {
  if (initialized_) return;
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
  fetch();
}

void HouseVideoNetwork::fetch() {
  // A miss asks again, so with a fillRate of 0 it retries for ever, at most once per tick.
  loads_.request(runtime_.time().unscaledTime, [this](bool filled) {
    if (filled)
      filled_ = true;
    else
      fetch();
  });
}

bool HouseVideoNetwork::isReady() const {
  return filled_ && !screen_.isOpen() && gate_.fullScreenAllowed(runtime_.time().unscaledTime);
}

void HouseVideoNetwork::show(const std::string& placementId, std::function<void(ShowResult)> done) {
  const bool ready = isReady();
  HousePromo promo;
  // The rotation moves on even if the show then fails.
  if (!settings_.promos.empty()) promo = settings_.promos[nextPromo_++ % settings_.promos.size()];
  if (!ready || !screen_.open(HouseScreen::Kind::Video, promo, done)) {
    // open does not run the callback when it returns false, so done is called here.
    if (done) done(ShowResult::Failed);
    return;
  }
  shown_.push_back(placementId);
  filled_ = false;
  fetch();
}

void HouseVideoNetwork::tick() {
  loads_.tick(runtime_.time().unscaledTime);
  screen_.tick();
}

}  // namespace tf
