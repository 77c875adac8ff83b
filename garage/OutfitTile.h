#pragma once
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// What the six tile classes share: each keeps its widgets and sprites under its own
// names and in its own order, and draws itself through these.
namespace tf::garage {

// A tile's widgets, as its class names them.
struct TileWidgets {
  const Ref<ui::Text>& price;
  const Ref<ui::Image>& background;
  const Ref<ui::Image>& picture;
  const Ref<ui::Image>& label;
  const Ref<ui::Button>& buyButton;
};

// What a tile shows of its catalogue record.
struct TilePiece {
  int price;
  const Asset<ui::Sprite>& picture;
  const Asset<ui::Sprite>& background;
  const Asset<ui::Sprite>& label;
};

// An owned piece loses its buy button and keeps the template's caption and background
// (its class then sets the background from its state); any other piece shows its buy
// button, "buy $ " with its price, and the record's background. Both show the record's
// picture and label.
void drawTile(const TileWidgets& tile, bool owned, const TilePiece& piece);

// The sprite an image shows now: a new tile's placeholder picture.
Asset<ui::Sprite> spriteOf(const Ref<ui::Image>& image);

// The background of a tile state: 0 available, 1 unavailable (the placeholder picture),
// 2 purchased. Any other state changes nothing.
void showStateBackground(const Ref<ui::Image>& background, int state, const Asset<ui::Sprite>& available,
                         const Asset<ui::Sprite>& unavailable, const Asset<ui::Sprite>& purchased);

// The tile at list position p of a grid, or null when the grid has none there.
template <class Tile>
Tile* tileAt(const std::vector<Ref<Tile>>& tiles, int p) {
  return p >= 0 && p < static_cast<int>(tiles.size()) ? tiles[static_cast<size_t>(p)].get() : nullptr;
}

}  // namespace tf::garage
