/*
 * Draws what the outfit tiles have in common, using widgets and sprites passed in by reference, so
 * nothing is kept here between calls. A widget that is not set is skipped and the rest of the tile
 * is still drawn.
 */
#include "garage/OutfitTile.h"

#include <string>

#include "platform/core/Object.h"

namespace tf::garage {

namespace {

void show(const Ref<ui::Image>& image, const Asset<ui::Sprite>& sprite) {
  if (ui::Image* i = image.get()) i->sprite = sprite;
}

void setShown(const Ref<ui::Button>& button, bool shown) {
  if (ui::Button* b = button.get()) b->object().setActive(shown);
}

}  // namespace

void drawTile(const TileWidgets& tile, bool owned, const TilePiece& piece) {
  setShown(tile.buyButton, !owned);
  // An owned piece's record holds price 0, so a caption written for it would read "buy $ 0".
  if (!owned) {
    if (ui::Text* caption = tile.price.get()) caption->text = "buy $ " + std::to_string(piece.price);
    show(tile.background, piece.background);
  }
  show(tile.picture, piece.picture);
  show(tile.label, piece.label);
}

Asset<ui::Sprite> spriteOf(const Ref<ui::Image>& image) {
  const ui::Image* i = image.get();
  return i ? i->sprite : Asset<ui::Sprite>{};
}

void showStateBackground(const Ref<ui::Image>& background, int state, const Asset<ui::Sprite>& available,
                         const Asset<ui::Sprite>& unavailable, const Asset<ui::Sprite>& purchased) {
  const Asset<ui::Sprite>* looks[] = {&available, &unavailable, &purchased};
  if (state < 0 || state > 2) return;
  show(background, *looks[state]);
}

}  // namespace tf::garage
