#pragma once
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/FieldInfo.h"
#include "platform/ui/Sprite.h"

// The catalogue's records, one per outfit piece, filled in the shop's scene. The six
// kinds are one record under six sets of names: the key-name string (for the scene's
// author; nothing reads it), the price, and the picture, background and label the
// piece's tile shows. The price is the catalogue price in the scene (diamonds for full
// dresses, coins for the rest); once the grids are built it holds the remaining price
// from the store, 0 when owned.
//
// The kinds and their names, written once: X(Record, Ledger, Price, Image, Background, Label).
#define TF_OUTFIT_KINDS(X)                                                                         \
  X(Gloves, GloveLedger, GlovePrice, GloveImage, GloveBackGround, GloveLabel)                      \
  X(Helmets, HelmetLedger, HelmetPrice, HelmetImage, HelmetBackGround, HelmetLabel)                \
  X(Jackets, JacketLedger, JacketPrice, JacketImage, JacketBackground, JacketLabel)                \
  X(Pants, PantLedger, PantPrice, PantImage, PantBackground, PantLabel)                            \
  X(Boots, BootLedger, BootPrice, BootImage, BootBackground, BootLabel)                            \
  X(FullDress, FullDressLedger, FullDressPrice, FullDressImage, FullDressBackground, FullDressLabel)

#define TF_OUTFIT_RECORD(Record, Ledger, Price, Image, Background, Label) \
  struct Record {                                                         \
    TF_RECORD(Record);                                                    \
    std::string Ledger;                                                   \
    int Price = 0;                                                        \
    Asset<ui::Sprite> Image;                                              \
    Asset<ui::Sprite> Background;                                         \
    Asset<ui::Sprite> Label;                                              \
  };

namespace tf::garage {

TF_OUTFIT_KINDS(TF_OUTFIT_RECORD)

}  // namespace tf::garage

#undef TF_OUTFIT_RECORD
