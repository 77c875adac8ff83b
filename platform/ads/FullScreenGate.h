#pragma once
#include <optional>

namespace tf {

// The limits on full-screen ads that a player can rely on, in seconds of real time.
struct AdCaps {
  double interstitialInterval = 90;  // at most one interstitial in this long
  double launchQuiet = 60;           // no interstitial this soon after launch
  double fullScreenGap = 30;         // after one full-screen ad closes, none for this long
};

// Decides whether a full-screen ad may open now. The house networks consult it before they
// report an ad as loaded or ready, so a capped placement simply finds nothing to show. The
// game's level flow tells it when a level is being ridden; platform code cannot know that.
class FullScreenGate {
 public:
  explicit FullScreenGate(AdCaps caps = {}) : caps_(caps) {}

  void setRiding(bool riding) { riding_ = riding; }
  bool riding() const { return riding_; }

  bool fullScreenAllowed(double now) const {
    return !riding_ && !showing_ && (!lastClosed_ || now - *lastClosed_ >= caps_.fullScreenGap);
  }
  bool interstitialAllowed(double now) const {
    return fullScreenAllowed(now) && now >= caps_.launchQuiet &&
           (!lastInterstitial_ || now - *lastInterstitial_ >= caps_.interstitialInterval);
  }
  void opened(double now, bool interstitial) {
    showing_ = true;
    if (interstitial) lastInterstitial_ = now;
  }
  void closed(double now) {
    showing_ = false;
    lastClosed_ = now;
  }
  bool showing() const { return showing_; }

 private:
  AdCaps caps_;
  bool riding_ = false;
  bool showing_ = false;
  std::optional<double> lastInterstitial_;
  std::optional<double> lastClosed_;
};

}  // namespace tf
