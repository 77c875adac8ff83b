#pragma once

// The outfit shop's side of the saved keys. Prices are stored per piece under the
// kind's prefix followed by the piece's list position ("GlovesPrice2"); 0 means owned.
namespace tf::garage::outfitkeys {

inline constexpr const char* kDiamonds = "Diamonds";
inline constexpr const char* kSetLedger = "SetLedger";

inline constexpr const char* kGlovesPrice = "GlovesPrice";
inline constexpr const char* kHelmetsPrice = "HelmetsPrice";
inline constexpr const char* kJacketsPrice = "JacketsPrice";
inline constexpr const char* kPantsPrice = "PantsPrice";
inline constexpr const char* kBootsPrice = "BootsPrice";
inline constexpr const char* kFullDressPrice = "FullDressPrice";

// The choices the level's rider is dressed from, and the dress nothing reads back.
inline constexpr const char* kSelectedPlayer = "SelectedPlayer";
inline constexpr const char* kSelectedGlove = "SelectedGlove";
inline constexpr const char* kSelectedHelmet = "SelectedHelmet";
inline constexpr const char* kSelectedJacket = "SelectedJacket";
inline constexpr const char* kSelectedPant = "SelectedPant";
inline constexpr const char* kSelectedBoot = "SelectedBoot";
inline constexpr const char* kSelectedFullDress = "SelectedFullDress";

// The last piece bought of each kind (one-based); written, never read.
inline constexpr const char* kBuyGlove = "BuyGlove";
inline constexpr const char* kBuyHelmet = "BuyHelmet";
inline constexpr const char* kBuyJacket = "BuyJacket";
inline constexpr const char* kBuyPant = "BuyPant";
inline constexpr const char* kBuyBoot = "BuyBoot";
inline constexpr const char* kBuyFullDress = "BuyFullDress";

}  // namespace tf::garage::outfitkeys
