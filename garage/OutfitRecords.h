#pragma once
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/ui/Sprite.h"

// The catalogue's records, one per outfit piece, filled in the shop's scene. The six
// kinds are one record under six sets of names: the key-name string (for the scene's
// author; nothing reads it), the price, and the picture, background and label the
// piece's tile shows. The price is the catalogue price in the scene (diamonds for full
// dresses, coins for the rest); once the grids are built it holds the remaining price
// from the store, 0 when owned.
#define TF_OUTFIT_RECORD(Record, Ledger, Price, Image, Background, Label)                   \
  struct Record {                                                                           \
    std::string Ledger;                                                                     \
    int Price = 0;                                                                          \
    Asset<ui::Sprite> Image;                                                                \
    Asset<ui::Sprite> Background;                                                           \
    Asset<ui::Sprite> Label;                                                                \
    static void describeRecord(Fields<Record>& f) {                                         \
      f.field(#Ledger, &Record::Ledger)                                                     \
          .field(#Price, &Record::Price)                                                    \
          .field(#Image, &Record::Image)                                                    \
          .field(#Background, &Record::Background)                                          \
          .field(#Label, &Record::Label);                                                   \
    }                                                                                       \
  }

namespace tf::garage {

TF_OUTFIT_RECORD(Gloves, GloveLedger, GlovePrice, GloveImage, GloveBackGround, GloveLabel);
TF_OUTFIT_RECORD(Helmets, HelmetLedger, HelmetPrice, HelmetImage, HelmetBackGround, HelmetLabel);
TF_OUTFIT_RECORD(Jackets, JacketLedger, JacketPrice, JacketImage, JacketBackground, JacketLabel);
TF_OUTFIT_RECORD(Pants, PantLedger, PantPrice, PantImage, PantBackground, PantLabel);
TF_OUTFIT_RECORD(Boots, BootLedger, BootPrice, BootImage, BootBackground, BootLabel);
TF_OUTFIT_RECORD(FullDress, FullDressLedger, FullDressPrice, FullDressImage, FullDressBackground, FullDressLabel);

}  // namespace tf::garage

#undef TF_OUTFIT_RECORD
