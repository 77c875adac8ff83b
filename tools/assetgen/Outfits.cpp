/*
 * Paints the shop's pictures of riding gear, either one piece filling a 256 x 256 image or a whole
 * dressed rider. Each piece has a drawing function that works in its own 256 x 256 box and takes a
 * Place, which moves and scales the shapes onto the canvas, and a shell and trim colour.
 * outfitPicture picks the colours by kind and variant and draws a single piece at full size, while
 * a full dress runs the same functions at smaller scales. Later shapes paint over earlier ones, so
 * the order of the calls matters throughout.
 */
#include "tools/assetgen/Outfits.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

// The riders' outfit colours: the materials the level riders and the shop's riders
// wear (content/materials/rider_*.json), so a tile shows what the rider puts on.
namespace cloth {
inline constexpr uint32_t black = 0x263238;
inline constexpr uint32_t red = 0xD32F2F;
inline constexpr uint32_t white = 0xFAFAFA;
inline constexpr uint32_t yellow = 0xFBC02D;
inline constexpr uint32_t orange = 0xF57C00;
inline constexpr uint32_t blue = 0x1976D2;
inline constexpr uint32_t green = 0x388E3C;
inline constexpr uint32_t denim = 0x3949AB;
inline constexpr uint32_t brown = 0x6D4C41;
inline constexpr uint32_t grey = 0x9E9E9E;
inline constexpr uint32_t camo = 0x556B2F;
inline constexpr uint32_t pink = 0xEC407A;
inline constexpr uint32_t purple = 0x7B1FA2;
inline constexpr uint32_t teal = 0x00897B;
inline constexpr uint32_t visor = 0x263238;
}  // namespace cloth

// A piece's two colours: its shell and its trim (cuff, stripe, collar, strap).
struct Colours {
  uint32_t shell, trim;
};

// In list order, as the riders' piece lists hold them.
constexpr Colours kGloves[] = {{cloth::black, cloth::black}, {cloth::red, cloth::red}, {cloth::white, cloth::white}};
constexpr Colours kHelmets[] = {{cloth::red, cloth::white}, {cloth::yellow, cloth::black}, {cloth::black, cloth::orange}};
constexpr Colours kJackets[] = {{cloth::blue, cloth::white}, {cloth::orange, cloth::black}, {cloth::green, cloth::yellow}};
constexpr Colours kPants[] = {{cloth::black, cloth::black}, {cloth::denim, cloth::denim}, {cloth::white, cloth::white}};
constexpr Colours kBoots[] = {{cloth::black, cloth::grey}, {cloth::brown, cloth::yellow}, {cloth::red, cloth::white}};

// The full dresses of the shop's riders (templates/shop/riders).
struct Dress {
  // The rows of kDresses are filled by position, so changing this order means reordering every row
  // there.
  Colours helmet, gloves, jacket, pants, boots;
};
constexpr Dress kDresses[] = {
    {{cloth::camo, cloth::black}, {cloth::black, cloth::black}, {cloth::camo, cloth::black},
     {cloth::camo, cloth::camo}, {cloth::brown, cloth::black}},
    {{cloth::pink, cloth::white}, {cloth::white, cloth::white}, {cloth::pink, cloth::white},
     {cloth::pink, cloth::pink}, {cloth::white, cloth::pink}},
    {{cloth::purple, cloth::yellow}, {cloth::yellow, cloth::yellow}, {cloth::purple, cloth::yellow},
     {cloth::black, cloth::black}, {cloth::purple, cloth::yellow}},
    {{cloth::teal, cloth::white}, {cloth::teal, cloth::teal}, {cloth::teal, cloth::white},
     {cloth::denim, cloth::denim}, {cloth::white, cloth::teal}},
};

// Where a piece drawn in its own 256 x 256 box lands on the image: shapes are written
// in the box and moved and scaled here, so the full dress reuses every piece.
struct Place {
  // Where the box's top left corner lands on the image. At scale 0.5 the 256 box covers 128 pixels
  // from there.
  Vec2 origin{0.0f, 0.0f};
  float scale = 1.0f;
  template <class F>
  Shape operator()(F shape) const {
    // The image point is taken back into the box, and the distance found there is scaled up or
    // down to image pixels again. At scale 0.5 a point 10 pixels outside the shape is 20 away in
    // the box, and 20 * 0.5 gives 10. Without the last factor, outlines and soft edges would come
    // out at the wrong width. The shape is captured by value, so the result can outlive the
    // argument.
    return [shape, o = origin, s = scale](Vec2 p) { return shape((p - o) / s) * s; };
  }
  // Outline and shadow shrink with the piece: at scale 0.5 the outline is 3 pixels wide, not 6.
  Look look() const { return Look{.outline = 6.0f * scale, .shadowOffset = 6.0f * scale, .shadowSoftness = 4.0f * scale}; }
};

// Very dark cloth is lifted a little so it reads on the tile's dark card.
Rgba clothColour(uint32_t rgb) {
  Rgba c = hex(rgb);
  // Judged by the strongest channel, so a deep but saturated colour such as the red keeps its hue.
  // The black peaks at 0x38, 56 of 255, which is under the limit and gets lifted.
  const float brightest = std::max({c.r, c.g, c.b});
  return brightest < 0.3f ? mix(c, hex(0x5A6B78), 0.35f) : c;
}

void drawGloves(Canvas& canvas, const Place& at, const Colours& c) {
  auto hand = [](Vec2 p) {
    float fingers = 1e9f;
    for (int k = 0; k < 4; ++k) {
      // Fingers stand at 90, 116, 142 and 168. The step of 26 is twice their radius of 13, so
      // neighbours just touch; the outer two start 10 lower.
      const float x = 90.0f + 26.0f * float(k);
      fingers = unite(fingers, capsule(p, Vec2(x, 72.0f + (k == 0 || k == 3 ? 10.0f : 0.0f)), Vec2(x, 120.0f), 13.0f));
    }
    const float palm = box(p, Vec2(128.0f, 140.0f), Vec2(54.0f, 50.0f), 26.0f);
    const float thumb = capsule(p, Vec2(84.0f, 160.0f), Vec2(54.0f, 118.0f), 15.0f);
    return unite({fingers, palm, thumb});
  };
  auto cuff = [](Vec2 p) { return box(p, Vec2(128.0f, 200.0f), Vec2(58.0f, 22.0f), 10.0f); };
  const Rgba shell = clothColour(c.shell), trim = clothColour(c.trim);
  // Drawn before the hand, which overlaps its upper edge. The darker shade keeps the cuff visible
  // when shell and trim are the same colour, as in all of kGloves.
  drawGlossy(canvas, at(cuff), shade(trim, 0.85f), at.look());
  drawGlossy(canvas, at(hand), shell, at.look());
  // Knuckle armour and the cuff's strap.
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(128.0f, 112.0f), Vec2(44.0f, 11.0f), 9.0f); }), shade(shell, 0.72f));
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(128.0f, 196.0f), Vec2(50.0f, 5.0f), 3.0f); }),
              withAlpha(hex(palette::ink), 0.35f));
}

void drawHelmet(Canvas& canvas, const Place& at, const Colours& c) {
  auto shell = [](Vec2 p) {
    const float dome = intersect(circle(p, Vec2(118.0f, 124.0f), 84.0f), p.y - 186.0f);
    const float chin = box(p, Vec2(176.0f, 176.0f), Vec2(34.0f, 20.0f), 14.0f);
    return unite(dome, chin);
  };
  auto stripe = [=](Vec2 p) {
    return intersect(arc(p, Vec2(118.0f, 124.0f), 64.0f, 16.0f, float(M_PI) * 1.02f, float(M_PI) * 1.9f), shell(p));
  };
  auto visor = [](Vec2 p) { return box(p, Vec2(178.0f, 124.0f), Vec2(34.0f, 26.0f), 14.0f); };
  drawGlossy(canvas, at(shell), clothColour(c.shell), at.look());
  canvas.fill(at(stripe), hex(c.trim));
  // The visor grown by 5 goes down first, so a dark rim is left around the visor painted over it.
  canvas.fill(at([=](Vec2 p) { return grow(visor(p), 5.0f); }), hex(palette::ink));
  // Only shapes pass through the Place, so the gradient's ends must be moved and scaled by hand.
  // They match the visor's top and bottom, 98 and 150 in the box; on the full dress, with origin y
  // -6 and scale 0.42, that is about 35 to 57.
  canvas.fill(at(visor), gradient(at.origin + Vec2(0.0f, 98.0f) * at.scale, hex(0x4A5A70),
                                  at.origin + Vec2(0.0f, 150.0f) * at.scale, hex(cloth::visor)));
  canvas.fill(at([](Vec2 p) { return capsule(p, Vec2(160.0f, 110.0f), Vec2(190.0f, 110.0f), 4.0f); }),
              hex(palette::white, 0.55f));
}

void drawJacket(Canvas& canvas, const Place& at, const Colours& c) {
  auto sleeves = [](Vec2 p) {
    return unite(capsule(p, Vec2(82.0f, 90.0f), Vec2(44.0f, 198.0f), 21.0f),
                 capsule(p, Vec2(174.0f, 90.0f), Vec2(212.0f, 198.0f), 21.0f));
  };
  auto body = [](Vec2 p) { return box(p, Vec2(128.0f, 148.0f), Vec2(58.0f, 80.0f), 18.0f); };
  const Rgba shell = clothColour(c.shell), trim = clothColour(c.trim);
  drawGlossy(canvas, at(sleeves), shade(shell, 0.9f), at.look());
  drawGlossy(canvas, at(body), shell, at.look());
  // Collar, zip, a racing band across the chest and the sleeves' cuffs.
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(128.0f, 74.0f), Vec2(42.0f, 12.0f), 8.0f); }), trim);
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(128.0f, 150.0f), Vec2(3.0f, 70.0f), 2.0f); }), shade(trim, 0.85f));
  // A slanted stripe clipped to the body. Its middle drops 0.35 for each unit to the right,
  // passing y 114.8 at x 128, and it reaches 9 above and below that line, measured vertically.
  canvas.fill(at([=](Vec2 p) { return intersect(std::fabs(p.y - 0.35f * p.x - 70.0f) - 9.0f, body(p)); }),
              withAlpha(trim, 0.9f));
  for (Vec2 end : {Vec2(44.0f, 198.0f), Vec2(212.0f, 198.0f)})
    canvas.fill(at([=](Vec2 p) { return circle(p, end, 17.0f); }), trim);
}

void drawPants(Canvas& canvas, const Place& at, const Colours& c) {
  auto legs = [](Vec2 p) {
    // The legs overlap by 4 at the waist, 130 against 126, and part by 4 at the hem, 126 against
    // 130, once both are grown by 6.
    const float left = grow(polygon(p, {{76.0f, 78.0f}, {124.0f, 78.0f}, {120.0f, 226.0f}, {82.0f, 226.0f}}), 6.0f);
    const float right = grow(polygon(p, {{132.0f, 78.0f}, {180.0f, 78.0f}, {174.0f, 226.0f}, {136.0f, 226.0f}}), 6.0f);
    return unite({left, right, box(p, Vec2(128.0f, 88.0f), Vec2(56.0f, 18.0f), 6.0f)});
  };
  const Rgba shell = clothColour(c.shell);
  drawGlossy(canvas, at(legs), shell, at.look());
  // Belt and knee pads are darker shades of the shell, so they follow whatever colour the variant
  // has.
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(128.0f, 72.0f), Vec2(58.0f, 10.0f), 5.0f); }), shade(shell, 0.6f));
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(128.0f, 72.0f), Vec2(10.0f, 8.0f), 2.0f); }), hex(cloth::grey));
  for (float x : {101.0f, 155.0f})
    canvas.fill(at([=](Vec2 p) { return box(p, Vec2(x, 156.0f), Vec2(20.0f, 22.0f), 10.0f); }), shade(shell, 0.75f));
}

void drawBoots(Canvas& canvas, const Place& at, const Colours& c) {
  auto boot = [](Vec2 p) {
    return unite(box(p, Vec2(108.0f, 112.0f), Vec2(38.0f, 72.0f), 12.0f),
                 box(p, Vec2(142.0f, 188.0f), Vec2(70.0f, 28.0f), 18.0f));
  };
  const Rgba shell = clothColour(c.shell), trim = clothColour(c.trim);
  drawGlossy(canvas, at(boot), shell, at.look());
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(144.0f, 216.0f), Vec2(74.0f, 9.0f), 6.0f); }), hex(palette::ink));
  for (float y : {84.0f, 128.0f})
    canvas.fill(at([=](Vec2 p) { return box(p, Vec2(108.0f, y), Vec2(42.0f, 9.0f), 4.0f); }), trim);
  canvas.fill(at([](Vec2 p) { return box(p, Vec2(192.0f, 188.0f), Vec2(20.0f, 24.0f), 14.0f); }), shade(shell, 0.78f));
}

// The whole dress on a small rider standing in the picture.
void drawDress(Canvas& canvas, const Dress& dress) {
  // Boots go first so the trousers cover their tops: the hems reach down to y 220, while the boots
  // begin near 197. The second boot is the same drawing moved right, not mirrored.
  drawBoots(canvas, {{60.0f, 186.0f}, 0.28f}, dress.boots);
  drawBoots(canvas, {{126.0f, 186.0f}, 0.28f}, dress.boots);
  drawPants(canvas, {{66.0f, 104.0f}, 0.5f}, dress.pants);
  drawJacket(canvas, {{50.0f, 36.0f}, 0.61f}, dress.jacket);
  drawGloves(canvas, {{20.0f, 100.0f}, 0.3f}, dress.gloves);
  drawGloves(canvas, {{160.0f, 100.0f}, 0.3f}, dress.gloves);
  // Last, so that it covers the collar. The box starts above the image, but the dome's top, at 40
  // in the box, lands near y 11.
  drawHelmet(canvas, {{80.0f, -6.0f}, 0.42f}, dress.helmet);
}

// N comes from the array itself, so the check follows the list's length. A variant outside it
// throws std::invalid_argument before anything is read.
template <size_t N>
const Colours& variantOf(const Colours (&list)[N], int variant) {
  if (variant < 0 || variant >= int(N)) throw std::invalid_argument("no outfit variant " + std::to_string(variant));
  return list[variant];
}

}  // namespace

int outfitVariants(OutfitKind kind) {
  // The 3 is the length of each of the five piece lists and is not derived from them. A list that
  // grows needs this number changed too, or callers that count with it will miss the new entry.
  return kind == OutfitKind::FullDress ? int(std::size(kDresses)) : 3;
}

Image outfitPicture(OutfitKind kind, int variant) {
  Image image(256, 256);
  Canvas canvas(image);
  // The default Place has origin 0 and scale 1, so a single piece's box maps pixel for pixel onto
  // the image.
  const Place whole;
  switch (kind) {
    case OutfitKind::Gloves:
      drawGloves(canvas, whole, variantOf(kGloves, variant));
      break;
    case OutfitKind::Helmet:
      drawHelmet(canvas, whole, variantOf(kHelmets, variant));
      break;
    case OutfitKind::Jacket:
      drawJacket(canvas, whole, variantOf(kJackets, variant));
      break;
    case OutfitKind::Pants:
      drawPants(canvas, whole, variantOf(kPants, variant));
      break;
    case OutfitKind::Boots:
      drawBoots(canvas, whole, variantOf(kBoots, variant));
      break;
    case OutfitKind::FullDress:
      if (variant < 0 || variant >= outfitVariants(kind)) throw std::invalid_argument("no full dress " + std::to_string(variant));
      drawDress(canvas, kDresses[variant]);
      break;
  }
  return image;
}

}  // namespace tf::assetgen
