/*
 * Builds the list of assets to generate, each entry pairing a relative output path with a function
 * that makes and encodes the content. The small helpers at the top settle the folder, file
 * extension and encoder, so an entry needs just a name and a generator. Generators are wrapped in
 * lambdas instead of being called, so putting the list together draws and synthesises nothing;
 * that work waits until an entry's function runs. What those lambdas need is captured by value,
 * because they outlive the helpers and loops that create them.
 */
#include "tools/assetgen/Catalog.h"

#include "tools/assetgen/AudioFile.h"
#include "tools/assetgen/Music.h"
#include "tools/assetgen/Outfits.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"
#include "tools/assetgen/Textures.h"

namespace tf::assetgen {
namespace {

// Vorbis quality 0.5 comes to about 140 kbit/s for these stereo loops: clean
// for synthesised music, and a 40 s loop stays under a megabyte.
constexpr double kMusicQuality = 0.5;

// Being a template, this takes a plain function or a lambda with bound arguments, as long as
// calling it yields something encodeWav16 accepts. The name goes between folder and extension:
// "coin" becomes sounds/coin.wav.
template <class Make>
Asset sound(std::string name, Make make) {
  return {"sounds/" + name + ".wav", [make] { return encodeWav16(make()); }};
}

// Differs from sound() in using the lossy Vorbis encoder, with the one quality setting shared by
// the themes.
template <class Make>
Asset music(std::string name, Make make) {
  return {"music/" + name + ".ogg", [make] { return encodeOggVorbis(make(), kMusicQuality); }};
}

// Opaque surfaces store RGB; everything with see-through parts stores RGBA.
template <class Make>
Asset texture(std::string name, Make make, int channels = 3) {
  // The entries below all take the default of 3, so a new texture whose alpha matters has to pass
  // 4 explicitly.
  return {"textures/" + name + ".png", [make, channels] { return encodePng(make(), channels); }};
}

// The lightning effect loads its textures by path from the resources folder, and keeps
// its sounds beside them.
template <class Make>
Asset lightningTexture(std::string name, Make make) {
  // The bolt strips are grey over their whole area and carry their shape in alpha, so saving three
  // channels would turn them into opaque rectangles.
  return {"resources/X-LightningBolt/Textures/" + name + ".png", [make] { return encodePng(make(), 4); }};
}

// Encodes exactly as sound() does; only the folder differs.
template <class Make>
Asset lightningSound(std::string name, Make make) {
  return {"resources/X-LightningBolt/Sounds/" + name + ".wav", [make] { return encodeWav16(make()); }};
}

// The name may hold a subfolder: "shop/tab" becomes sprites/shop/tab.png.
template <class Make>
Asset sprite(std::string name, Make make) {
  return {"sprites/" + name + ".png", [make] { return encodePng(make(), 4); }};
}

// The rider outfit shop: each piece's picture under its kind and list position, the
// tile cards, tier ribbons, tabs and round buttons.
void appendOutfitShop(std::vector<Asset>& assets) {
  // The string is the file name's prefix and the enumerator picks the drawing, so the two must
  // stay paired.
  const std::pair<OutfitKind, const char*> kinds[] = {
      {OutfitKind::Gloves, "glove"}, {OutfitKind::Helmet, "helmet"}, {OutfitKind::Jacket, "jacket"},
      {OutfitKind::Pants, "pants"},  {OutfitKind::Boots, "boots"},   {OutfitKind::FullDress, "dress"}};
  // File numbers start at 0 and run up to outfitVariants(kind) - 1; a count of 3 for helmets would
  // give helmet_0 to helmet_2. The init-capture copies kind out of the local array, which no
  // longer exists once this function has returned, so a reference would dangle.
  for (const auto& [kind, name] : kinds)
    for (int variant = 0; variant < outfitVariants(kind); ++variant)
      assets.push_back(sprite("shop/" + std::string(name) + "_" + std::to_string(variant),
                              [kind = kind, variant] { return outfitPicture(kind, variant); }));
  const std::pair<CardLook, const char*> cards[] = {{CardLook::Plain, "card"},
                                                    {CardLook::Tier1, "card_tier1"},
                                                    {CardLook::Tier2, "card_tier2"},
                                                    {CardLook::Tier3, "card_tier3"},
                                                    {CardLook::Owned, "card_owned"}};
  // The name is used up while the path is built, so the lambda needs to keep only the look.
  for (const auto& [look, name] : cards)
    assets.push_back(sprite("shop/" + std::string(name), [look = look] { return outfitCard(look); }));
  // Tiers count from 1, matching the card_tier1 to card_tier3 names above.
  for (int tier = 1; tier <= 3; ++tier)
    assets.push_back(sprite("shop/label_tier" + std::to_string(tier), [tier] { return tierLabel(tier); }));
  assets.push_back(sprite("shop/placeholder", outfitPlaceholder));
  // One generator draws both tab states, so a lambda binds the flag; generators without arguments
  // are passed by name.
  assets.push_back(sprite("shop/tab", [] { return outfitTab(false); }));
  assets.push_back(sprite("shop/tab_open", [] { return outfitTab(true); }));
  assets.push_back(sprite("shop/inspect", inspectButton));
  assets.push_back(sprite("shop/back", backButton));
}

}  // namespace

// Each call builds a fresh list and returns it by value: the single entries first, then the
// numbered and table-driven families, and the outfit shop last.
std::vector<Asset> catalog() {
  // A name has to be unique only within its folder and extension: "button" is both
  // sounds/button.wav and sprites/button.png. Nothing here checks for repeats, so two entries with
  // the same path would both stay in the list.
  std::vector<Asset> assets = {
      sound("button", buttonClick),
      sound("back", backClick),
      sound("engine_loop", engineLoop),
      sound("coin", coin),
      sound("checkpoint", checkpoint),
      sound("success", success),
      sound("fail", fail),
      sound("countdown", countdown),
      sound("hit", hit),
      sound("bones_crack", bonesCrack),
      sound("ooh_crowd", crowdOoh),
      sound("crowd_cheer", crowdCheer),
      sound("glass_break", glassBreak),
      sound("flip", flip),
      sound("zap", zap),
      sound("boost", boost),
      sound("wind_loop", windLoop),
      sound("bridge_fall", bridgeFall),
      sound("gate_slide", gateSlide),
      sound("blink", blink),
      sound("glint", glint),
      sound("tunnel", tunnel),
      music("menu_theme", menuTheme),
      music("ride_theme", rideTheme),
      music("shop_theme", shopTheme),
      texture("asphalt", asphalt),
      texture("dirt", dirt),
      texture("grass", grass),
      texture("wood", wood),
      texture("metal", metal),
      texture("checker", checker),
      texture("sky", sky),
      texture("tyre", tyre),
      texture("bike_paint", bikePaint),
      texture("crowd", crowd),
      texture("menu_backdrop", menuBackdrop),
      lightningTexture("X_LB_Segment", lightningSegment),
      lightningTexture("X_LB_SegmentFade", lightningSegmentFade),
      lightningTexture("X_LB_SegmentThin", lightningSegmentThin),
      lightningTexture("X_LB_SegmentDark", lightningSegmentDark),
      lightningTexture("X_LB_Branch", lightningBranch),
      lightningSound("X_LB_Impact", lightningImpact),
      lightningSound("X_LB_StreamHigh", [] { return lightningStream(true); }),
      lightningSound("X_LB_StreamLow", [] { return lightningStream(false); }),
      sprite("panel", panel),
      sprite("button", [] { return button(false, palette::orange); }),
      sprite("button_pressed", [] { return button(true, palette::orange); }),
      sprite("button_green", [] { return button(false, palette::green); }),
      sprite("button_green_pressed", [] { return button(true, palette::green); }),
      sprite("button_blue", [] { return button(false, palette::blue); }),
      sprite("button_blue_pressed", [] { return button(true, palette::blue); }),
      sprite("card", card),
      sprite("ribbon", ribbon),
      sprite("glow", glow),
      sprite("coin_icon", coinIcon),
      sprite("diamond_icon", diamondIcon),
      sprite("lock", lockIcon),
      sprite("star", starIcon),
      sprite("pause", [] { return roundButton(RoundIcon::Pause); }),
      sprite("play", [] { return roundButton(RoundIcon::Play); }),
      sprite("home", [] { return roundButton(RoundIcon::Home); }),
      sprite("restart", [] { return roundButton(RoundIcon::Restart); }),
      sprite("next", [] { return roundButton(RoundIcon::Next); }),
      sprite("arrow_left", [] { return arrowButton(false); }),
      sprite("arrow_right", [] { return arrowButton(true); }),
      sprite("throttle", [] { return control(Control::Throttle); }),
      sprite("brake", [] { return control(Control::Brake); }),
      sprite("lean_back", [] { return control(Control::LeanBack); }),
      sprite("lean_forward", [] { return control(Control::LeanForward); }),
      sprite("checkpoint_off", [] { return checkpointMarker(false); }),
      sprite("checkpoint_on", [] { return checkpointMarker(true); }),
      sprite("level_button", levelButton),
      sprite("progress_bar", progressBar),
      sprite("logo", logo),
  };
  // The counter is captured by value, so each entry keeps its own number; a reference would point
  // at a loop variable that is gone when the entry runs.
  for (int variant = 1; variant <= 3; ++variant)
    assets.push_back(sound("thunder_" + std::to_string(variant), [variant] { return thunder(variant); }));
  for (int variant = 1; variant <= 3; ++variant)
    assets.push_back(
        lightningSound("X_LB_Flicker" + std::to_string(variant), [variant] { return lightningFlicker(variant); }));
  for (int index = 0; index < 5; ++index)
    assets.push_back(sprite("avatar_" + std::to_string(index), [index] { return avatar(index); }));
  // The bound has to match the kBikes table, which holds three bikes. bikeIcon throws for an index
  // outside 0 to 2, and a larger bound here would show up only when that entry is generated, not
  // while the list is built.
  for (int index = 0; index < 3; ++index)
    assets.push_back(sprite("bike_icon_" + std::to_string(index), [index] { return bikeIcon(index); }));
  const std::pair<const char*, MenuIcon> menuIcons[] = {
      {"settings", MenuIcon::Settings}, {"gift", MenuIcon::Gift},         {"trophy", MenuIcon::Trophy},
      {"cart", MenuIcon::Cart},         {"profile", MenuIcon::Profile},   {"close", MenuIcon::Close},
      {"plus", MenuIcon::Plus},         {"minus", MenuIcon::Minus},       {"calendar", MenuIcon::Calendar},
      {"sound", MenuIcon::Sound},       {"power", MenuIcon::Power},       {"privacy", MenuIcon::Privacy},
      {"more_apps", MenuIcon::MoreApps}, {"outfit", MenuIcon::Outfit},    {"video", MenuIcon::Video},
      {"share", MenuIcon::Share}};
  // The prefix is made a std::string first because name is a plain character pointer, and two of
  // those cannot be joined with +. The "settings" row gives sprites/icon_settings.png.
  for (const auto& [name, icon] : menuIcons)
    assets.push_back(sprite(std::string("icon_") + name, [icon = icon] { return menuIcon(icon); }));
  // Steps are numbered from 1 in both the file name and the generator's argument, unlike the
  // avatars and bike icons, which start at 0.
  for (int step = 1; step <= 4; ++step)
    assets.push_back(sprite("tutorial_" + std::to_string(step), [step] { return tutorial(step); }));
  // Adds to the same vector through a reference, leaving the entries already listed in place.
  appendOutfitShop(assets);
  return assets;
}

}  // namespace tf::assetgen
