#pragma once
#include <functional>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/core/Ref.h"

namespace tf {

class Runtime;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One full-screen house ad drawn by the game's UI over everything else in the scene: an
// interstitial, closed with its button once `closeAfter` has passed, or a video with its
// countdown and progress bar that finishes by itself or is skipped after `skipAfter`.
class HouseScreen {
 public:
  enum class Kind { Interstitial, Video };
  using Ended = std::function<void(ShowResult)>;

  HouseScreen(Runtime& runtime, const HouseAdSettings& settings, FullScreenGate& gate)
      : runtime_(runtime), settings_(settings), gate_(gate) {}

  // False with nothing drawn when there is no scene to draw over.
  bool open(Kind kind, const HousePromo& promo, Ended ended);
  bool isOpen() const { return open_; }
  // Reveals the button, counts the video down; a panel taken away with its scene fails.
  void tick();
  // What the panel's button does: closes the interstitial, skips the video.
  void press();

 private:
  void end(ShowResult result);

  Runtime& runtime_;
  const HouseAdSettings& settings_;
  FullScreenGate& gate_;
  bool open_ = false;
  Kind kind_ = Kind::Interstitial;
  double openedAt_ = 0;
  Ended ended_;
  ObjectRef root_;
  ObjectRef button_;
  Ref<ui::Text> countdown_;
  Ref<ui::Image> progress_;
};

// A banner strip at one of the four positions, sized from the network's unit by the
// settings' scale. Empty when there is no scene.
ObjectRef drawBanner(Runtime& runtime, const HouseAdSettings& settings, const HousePromo& promo, AdSize size,
                     AdPosition position);

}  // namespace tf
