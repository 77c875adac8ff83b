#pragma once

#include "tools/assetgen/Image.h"

namespace tf::assetgen {

// The rider outfit shop's sprites (Outfits.cpp, OutfitCards.cpp).

// A piece's picture, 256 x 256, in the colours of the variant the riders wear
// (the materials of templates/riders and templates/shop): variants 0 to 2 of the
// five single kinds, 0 to 3 of the full dresses.
enum class OutfitKind { Gloves, Helmet, Jacket, Pants, Boots, FullDress };
Image outfitPicture(OutfitKind kind, int variant);
int outfitVariants(OutfitKind kind);

// A tile's card, 240 x 304: the plain look, a piece's own look by its tier (1 to 3:
// common, rare, epic) and the owned look with its tick where the buy button was.
enum class CardLook { Plain, Tier1, Tier2, Tier3, Owned };
Image outfitCard(CardLook look);
// A tier's ribbon with one to three stars, 256 x 64.
Image tierLabel(int tier);
// The picture a tile shows before its piece is drawn: a question mark, 256 x 256.
Image outfitPlaceholder();
// A category tab, 200 x 160: idle (dark) or open (raised orange).
Image outfitTab(bool open);
// Round buttons, 128 x 128: inspect (an eye) and back (an arrow to the left).
Image inspectButton();
Image backButton();

}  // namespace tf::assetgen
