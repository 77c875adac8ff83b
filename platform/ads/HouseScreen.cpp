/*
 * Draws the house ads from UI objects built in code: a full-screen panel that HouseScreen runs,
 * and banner strips from drawBanner. open builds the panel, tells the gate and keeps the caller's
 * callback; tick then moves the countdown, reveals the button and ends a video that has run out.
 * The button, the clock and a vanished scene all lead to end, which releases the gate, removes the
 * panel and reports the result. A banner strip leaves no state here: its caller keeps the returned
 * object.
 */
#include "platform/ads/HouseScreen.h"

#include <cmath>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

// Above every canvas the game's scenes author, so the ad covers them and takes the touches.
constexpr int kFullScreenOrder = 1000;
// Below kFullScreenOrder, so a full-screen ad covers the banners too.
constexpr int kBannerOrder = 900;

Object& canvasObject(Scene& scene, const std::string& name, int order) {
  Object& o = scene.createObject(name);
  o.addComponent<ui::Canvas>()->sortingOrder = order;
  return o;
}

// A child rectangle: anchored at `anchor` of its parent (0..1), placed by its pivot.
Object& box(Scene& scene, Object& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
            Vec2 size) {
  Object& o = scene.createObject(name, &parent.transform());
  auto* r = o.addComponent<ui::RectTransform>();
  r->setAnchors(anchor);
  r->pivot = pivot;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return o;
}

Object& stretched(Scene& scene, Object& parent, const std::string& name) {
  Object& o = scene.createObject(name, &parent.transform());
  auto* r = o.addComponent<ui::RectTransform>();
  r->anchorMin = Vec2(0, 0);
  r->anchorMax = Vec2(1, 1);
  r->sizeDelta = Vec2(0, 0);
  return o;
}

ui::Image& fill(Object& o, Color color, float corner = 0) {
  auto* image = o.addComponent<ui::Image>();
  image->color = color;
  image->cornerRadius = corner;
  return *image;
}

ui::Text& label(Object& o, const std::string& text, float size, Color color) {
  auto* t = o.addComponent<ui::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  return *t;
}

// The promo's picture; a missing one leaves the plain panel, since an ad must never stop play.
void picture(Runtime& runtime, ui::Image& image, const std::string& path) {
  if (path.empty()) return;
  try {
    // The colour turns white after the load has succeeded, so a failed load keeps the colour that
    // fill gave the panel.
    image.sprite = runtime.assets().load<ui::Sprite>(path);
    image.color = Color{1, 1, 1, 1};
    image.preserveAspect = true;
  } catch (const std::exception& e) {
    runtime.log().write("House ad picture " + path + " not shown: " + e.what());
  }
}

const Color kBackdrop{0.05f, 0.06f, 0.09f, 0.96f};
const Color kCard{0.16f, 0.19f, 0.27f, 1};
const Color kAccent{0.98f, 0.72f, 0.13f, 1};
const Color kWhite{1, 1, 1, 1};

}  // namespace

// Callers check isOpen() first, since a second open would overwrite the running ad's callback and
// root. On false the gate has not been told and `ended` is not called, so the caller reports the
// failure itself.
bool HouseScreen::open(Kind kind, const HousePromo& promo, Ended ended) {
  Scene* scene = runtime_.scene();
  if (!scene) return false;
  kind_ = kind;
  ended_ = std::move(ended);
  openedAt_ = runtime_.time().unscaledTime;
  open_ = true;
  gate_.opened(openedAt_, kind == Kind::Interstitial);

  Object& root = canvasObject(*scene, kind == Kind::Video ? "HouseVideoAd" : "HouseInterstitialAd", kFullScreenOrder);
  root_ = root;
  Object& back = stretched(*scene, root, "Backdrop");
  fill(back, kBackdrop);  // raycast target: the scene beneath takes no touches meanwhile
  Object& card = box(*scene, back, "Card", Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0, 40), Vec2(1200, 760));
  fill(card, kCard, 32);
  // Measured upwards from the card's centre, the picture spans -150 to 330 and the headline -320
  // to -210, inside the card's -380 to 380.
  Object& art = box(*scene, card, "Picture", Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0, 90), Vec2(960, 480));
  picture(runtime_, fill(art, kCard), promo.picture);
  Object& headline = box(*scene, card, "Headline", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 60), Vec2(1100, 110));
  label(headline, promo.headline, 64, kWhite);

  Object& button = box(*scene, back, kind == Kind::Video ? "Skip" : "Close", Vec2(1, 1), Vec2(1, 1), Vec2(-40, -40),
                       kind == Kind::Video ? Vec2(260, 110) : Vec2(110, 110));
  // Half the height of 110, which makes Close a disc and Skip a pill.
  fill(button, kAccent, 55);
  auto* press = button.addComponent<ui::Button>();
  // Captures this, so the HouseScreen must outlive the button.
  press->onClick.addListener([this] { this->press(); });
  Object& text = stretched(*scene, button, "Label");
  label(text, kind == Kind::Video ? "Skip" : "X", 52, Color{0.1f, 0.1f, 0.12f, 1});
  button.setActive(false);
  button_ = button;

  countdown_ = Ref<ui::Text>();
  progress_ = Ref<ui::Image>();
  if (kind == Kind::Video) {
    Object& count = box(*scene, back, "Countdown", Vec2(0, 1), Vec2(0, 1), Vec2(40, -40), Vec2(160, 110));
    countdown_ = &label(count, "", 64, kAccent);
    Object& track = box(*scene, back, "ProgressTrack", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 50), Vec2(1600, 24));
    fill(track, Color{1, 1, 1, 0.2f}, 12);
    Object& bar = stretched(*scene, track, "Progress");
    ui::Image& barImage = fill(bar, kAccent, 12);
    barImage.type = ui::ImageType::Filled;
    barImage.fillAmount = 0;
    progress_ = &barImage;
  }
  // Fills in a video's countdown at once, and shows the button right away if its wait is zero.
  tick();
  return true;
}

void HouseScreen::tick() {
  if (!open_) return;
  if (!root_) {  // the scene went away under the ad
    end(ShowResult::Failed);
    return;
  }
  const double shown = runtime_.time().unscaledTime - openedAt_;
  if (kind_ == Kind::Video) {
    // Keeps the division below away from zero when videoSeconds is 0 or less.
    const double length = std::max(settings_.videoSeconds, 0.001);
    if (shown >= length) {
      end(ShowResult::Finished);
      return;
    }
    // Rounded up: in a 15-second video, 0.2 shown gives 15 and 14.3 shown gives 1, so 0 never
    // appears.
    if (ui::Text* count = countdown_.get()) count->text = std::to_string(static_cast<int>(std::ceil(length - shown)));
    if (ui::Image* bar = progress_.get()) bar->fillAmount = static_cast<float>(shown / length);
  }
  // If skipAfter is not below the video's length the button never appears, as the video ends
  // first.
  const double wait = kind_ == Kind::Video ? settings_.skipAfter : settings_.closeAfter;
  if (Object* button = button_.get(); button && shown >= wait && !button->activeSelf()) button->setActive(true);
}

void HouseScreen::press() {
  if (!open_) return;
  end(kind_ == Kind::Video ? ShowResult::Skipped : ShowResult::Finished);
}

void HouseScreen::end(ShowResult result) {
  open_ = false;
  gate_.closed(runtime_.time().unscaledTime);
  if (Object* root = root_.get()) root->scene().destroy(*root);
  root_ = ObjectRef();
  // Moved out before the call so that the callback can open another ad: open sets ended_ anew, and
  // by now the old panel and its hold on the gate are gone.
  Ended ended = std::move(ended_);
  ended_ = nullptr;
  if (ended) ended(result);
}

ObjectRef drawBanner(Runtime& runtime, const HouseAdSettings& settings, const HousePromo& promo, AdSize size,
                     AdPosition position) {
  Scene* scene = runtime.scene();
  if (!scene) return {};
  const Vec2 units(static_cast<float>(adWidth(size)), static_cast<float>(adHeight(size)));
  // At the default scale of 2.25 the 320 by 50 unit becomes 720 by 112.5 canvas units.
  const Vec2 extent = units * settings.bannerScale;
  Vec2 anchor(0.5f, 1);
  if (position == AdPosition::Bottom) anchor = Vec2(0.5f, 0);
  if (position == AdPosition::BottomLeft) anchor = Vec2(0, 0);
  if (position == AdPosition::BottomRight) anchor = Vec2(1, 0);
  Object& root = canvasObject(*scene, "HouseBanner", kBannerOrder);
  // The anchor doubles as the pivot, so the strip lies flush against its edge or corner.
  Object& strip = box(*scene, root, "Strip", anchor, anchor, Vec2(0, 0), extent);
  fill(strip, kCard);
  // A wide strip puts the picture left at twice the strip's height and the text in the rest, 225
  // and 495 of 720; the rectangle stacks them 60 to 40.
  const bool wide = size == AdSize::Banner;
  Object& art = box(*scene, strip, "Picture", wide ? Vec2(0, 0.5f) : Vec2(0.5f, 1), wide ? Vec2(0, 0.5f) : Vec2(0.5f, 1),
                    Vec2(0, 0), wide ? Vec2(extent.y * 2, extent.y) : Vec2(extent.x, extent.y * 0.6f));
  picture(runtime, fill(art, kCard), promo.picture);
  Object& line = box(*scene, strip, "Headline", wide ? Vec2(1, 0.5f) : Vec2(0.5f, 0), wide ? Vec2(1, 0.5f) : Vec2(0.5f, 0),
                     Vec2(0, 0), wide ? Vec2(extent.x - extent.y * 2, extent.y) : Vec2(extent.x, extent.y * 0.4f));
  label(line, promo.headline, wide ? extent.y * 0.32f : extent.y * 0.09f, kWhite);
  // The canvas rather than the strip, so that hiding or destroying it takes the whole banner.
  return root;
}

}  // namespace tf
