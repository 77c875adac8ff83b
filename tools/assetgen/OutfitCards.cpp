#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Outfits.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

constexpr int kCardWidth = 240, kCardHeight = 304;
const Vec2 kCardCentre(120.0f, 150.0f);
const Vec2 kCardHalf(112.0f, 142.0f);
// Where the piece's picture sits on the card (the tile template puts it there too).
const Vec2 kPictureCentre(120.0f, 118.0f);

// The tier colours: common, rare, epic; the owned look is green.
constexpr uint32_t kTierColours[] = {palette::blue, palette::purple, palette::gold};

float cardShape(Vec2 p) { return box(p, kCardCentre, kCardHalf, 26.0f); }

// The dark card every look starts from, with a glow of `accent` behind the picture and
// a frame in it; `accent` alpha 0 leaves the card plain.
void drawCard(Canvas& canvas, const Rgba& accent) {
  const Rgba ink = hex(palette::ink);
  canvas.soft([](Vec2 p) { return cardShape(p - Vec2(0.0f, 4.0f)); }, withAlpha(ink, 0.45f), 5.0f);
  canvas.fill(cardShape, ink);
  canvas.fill([](Vec2 p) { return grow(cardShape(p), -5.0f); },
              gradient({0.0f, 10.0f}, hex(0x33457A), {0.0f, 294.0f}, hex(0x1B2647)));
  if (accent.a > 0.0f) {
    canvas.soft([](Vec2 p) { return circle(p, kPictureCentre, 70.0f); }, withAlpha(accent, 0.8f * accent.a), 50.0f);
    canvas.stroke([](Vec2 p) { return grow(cardShape(p), -9.0f); }, 5.0f, withAlpha(accent, 0.9f * accent.a));
  } else {
    canvas.soft([](Vec2 p) { return circle(p, kPictureCentre, 70.0f); }, hex(palette::white, 0.08f), 30.0f);
  }
  // A sheen across the top, as on the other panels.
  canvas.fill([](Vec2 p) { return intersect(grow(cardShape(p), -7.0f), p.y - 70.0f); },
              gradient({0.0f, 10.0f}, hex(palette::white, 0.12f), {0.0f, 70.0f}, hex(palette::white, 0.0f)));
}

}  // namespace

Image outfitCard(CardLook look) {
  Image image(kCardWidth, kCardHeight);
  Canvas canvas(image);
  switch (look) {
    case CardLook::Plain:
      drawCard(canvas, withAlpha(hex(palette::white), 0.0f));
      break;
    case CardLook::Tier1:
    case CardLook::Tier2:
    case CardLook::Tier3:
      drawCard(canvas, hex(kTierColours[int(look) - int(CardLook::Tier1)]));
      break;
    case CardLook::Owned: {
      const Rgba green = hex(palette::green);
      drawCard(canvas, green);
      // A green band with a tick where the buy button stood.
      const Vec2 band(84.0f, 262.0f);
      drawGlossy(
          canvas, [=](Vec2 p) { return box(p, band, Vec2(68.0f, 24.0f), 18.0f); }, green,
          Look{.outline = 4.0f, .shadowOffset = 3.0f, .shadowSoftness = 3.0f, .gloss = 0.3f});
      drawGlyph(canvas, [=](Vec2 p) { return checkMark(p, band, 38.0f); });
      break;
    }
  }
  return image;
}

Image tierLabel(int tier) {
  if (tier < 1 || tier > 3) throw std::invalid_argument("no tier " + std::to_string(tier));
  Image image(256, 64);
  Canvas canvas(image);
  const Rgba colour = hex(kTierColours[tier - 1]);
  // A ribbon with notched ends.
  const std::vector<Vec2> ribbon = {{14.0f, 12.0f}, {242.0f, 12.0f}, {226.0f, 32.0f},
                                    {242.0f, 52.0f}, {14.0f, 52.0f},  {30.0f, 32.0f}};
  drawGlossy(
      canvas, [&](Vec2 p) { return polygon(p, ribbon); }, colour,
      Look{.outline = 4.0f, .shadowOffset = 3.0f, .shadowSoftness = 3.0f, .gloss = 0.35f});
  for (int k = 0; k < tier; ++k) {
    const float x = 128.0f + (float(k) - float(tier - 1) * 0.5f) * 40.0f;
    const std::vector<Vec2> star = starCorners(Vec2(x, 32.0f), 16.0f, 7.0f, 5);
    canvas.fill([&](Vec2 p) { return grow(polygon(p - Vec2(0.0f, 2.0f), star), 1.5f); }, hex(palette::ink, 0.35f));
    canvas.fill([&](Vec2 p) { return grow(polygon(p, star), 1.5f); }, hex(palette::white));
  }
  return image;
}

Image outfitPlaceholder() {
  Image image(256, 256);
  Canvas canvas(image);
  const Vec2 c(128.0f, 128.0f);
  canvas.fill([=](Vec2 p) { return circle(p, c, 84.0f); }, hex(0x2E3D68));
  canvas.stroke([=](Vec2 p) { return circle(p, c, 84.0f); }, 6.0f, hex(0x4A5C90));
  // A question mark: a hook over a stem, and the dot.
  canvas.fill(
      [=](Vec2 p) {
        return unite({arc(p, c + Vec2(0.0f, -26.0f), 28.0f, 16.0f, float(M_PI) * 0.95f, float(M_PI) * 2.45f),
                      capsule(p, c + Vec2(0.0f, 6.0f), c + Vec2(0.0f, 22.0f), 8.0f)});
      },
      hex(0x7F90C0));
  canvas.fill([=](Vec2 p) { return circle(p, c + Vec2(0.0f, 50.0f), 10.0f); }, hex(0x7F90C0));
  return image;
}

Image outfitTab(bool open) {
  Image image(200, 160);
  Canvas canvas(image);
  const Vec2 centre(100.0f, 76.0f), half(90.0f, 66.0f);
  auto tab = [=](Vec2 p) { return box(p, centre, half, 28.0f); };
  if (open) {
    drawGlossy(canvas, tab, hex(palette::orange), Look{.outline = 5.0f, .shadowOffset = 5.0f, .gloss = 0.35f});
  } else {
    canvas.soft([=](Vec2 p) { return tab(p - Vec2(0.0f, 4.0f)); }, hex(palette::ink, 0.35f), 4.0f);
    canvas.fill([=](Vec2 p) { return grow(tab(p), 5.0f); }, hex(palette::ink, 0.9f));
    canvas.fill(tab, gradient({0.0f, 10.0f}, hex(0x33457A), {0.0f, 142.0f}, hex(0x1E2A4F)));
    canvas.stroke([=](Vec2 p) { return grow(tab(p), -4.0f); }, 2.0f, hex(palette::white, 0.16f));
  }
  return image;
}

namespace {

// A glossy disc in `colour` carrying a white symbol, 128 x 128.
Image roundButtonWith(uint32_t colour, const std::function<void(Canvas&, Vec2)>& symbol) {
  Image image(128, 128);
  Canvas canvas(image);
  const Vec2 c(64.0f, 62.0f);
  drawGlossy(
      canvas, [=](Vec2 p) { return circle(p, c, 50.0f); }, hex(colour));
  symbol(canvas, c);
  return image;
}

}  // namespace

Image inspectButton() {
  return roundButtonWith(palette::blue, [](Canvas& canvas, Vec2 c) {
    // An eye: almond outline, iris, pupil and a glint.
    drawGlyph(canvas, [=](Vec2 p) {
      return intersect(circle(p, c + Vec2(0.0f, 26.0f), 40.0f), circle(p, c + Vec2(0.0f, -26.0f), 40.0f));
    });
    canvas.fill([=](Vec2 p) { return circle(p, c, 12.0f); }, hex(palette::navy));
    canvas.fill([=](Vec2 p) { return circle(p, c + Vec2(-4.0f, -4.0f), 3.5f); }, hex(palette::white));
  });
}

Image backButton() {
  return roundButtonWith(palette::red, [](Canvas& canvas, Vec2 c) {
    drawGlyph(canvas, [=](Vec2 p) { return arrow(p, c + Vec2(26.0f, 0.0f), c + Vec2(-28.0f, 0.0f), 14.0f); });
  });
}

}  // namespace tf::assetgen
