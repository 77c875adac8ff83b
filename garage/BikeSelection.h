#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "garage/BikeUpgrades.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::garage {

// The bike garage: two arrows page through the catalogue while the garage camera glides
// to each bike's own pose; a bike not owned shows its padlock, price and buy button, an
// owned one "Purchased" and its select button. Selecting stores the bike's number for
// the level scenes; from here the player goes on to level selection (same scene) or
// back to the main menu.
class BikeSelection : public Component {
 public:
  TF_COMPONENT(BikeSelection);
  enum class BikeStates : int32_t { BikeSelection, BikeCustomization, levelSelection, playerSelection };
  enum class BikeUpgradeStates : int32_t { Engine, Wheels, FrontSuspensions, BackSuspensions, Body };

  // One bike of the catalogue. Its number (its place in the list) names its price key
  // and is the index of the level scenes' bike list, which shares this order.
  struct BikesSelection {
    TF_RECORD(BikesSelection);
    std::string BikeName;
    ObjectRef Bike;  // the bike on its turntable; its Animation spins it once it has been shown
    int BikePrice = 0;  // in the scene the catalogue price; after the first frame the stored one, 0 = owned
    Vec3 CameraPosition{0, 0, 0};
    Vec3 CameraRotation{0, 0, 0};
    float Camera_FOV = 60;
    BikeSpecification _bikeSpecification;
  };

  BikeStates _BikeStates = BikeStates::BikeSelection;
  BikeUpgradeStates _BikeUpgradationState = BikeUpgradeStates::Engine;
  Ref<ui::Text> TotalCoinsText;
  int TotalCoins = 0;  // working copy of "Coins"; a purchase reads the store afresh
  Ref<ui::Text> BikePriceText;
  Ref<ui::Image> LockImage;
  Ref<ui::Button> BikeSelectionButton;
  Ref<ui::Button> BikeBuyButton;
  Ref<Camera> BikeCamera;
  ObjectRef BikeSelectionPannel;
  ObjectRef LevelSelectionPannel;
  ObjectRef BikeUpgradationPannel, EngineUpgradePannel, WheelsUpgradePannel, FrontSuspensioUpgradePannel,
      RareSuspensioUpgradePannel, BodyUpgradePannel;
  ObjectRef LoadingPannel;
  // The object carrying the level selection controller (LevelSelectionHandler), which
  // the garage reaches by its class name (NamedController.h).
  ObjectRef _LevelSelection;
  int BikeCount = 0;  // the bike on show; every visit starts at the scene's value
  int TyreCount = 0, TexturesCount = 0, BikeUpgradeCount = 0, LevelCount = 0;
  std::vector<BikesSelection> _bikesSelection;

  void SetLedger();
  void GetLedger();
  void SelectBikeLeftArrow();
  void SelectBikeRightArrow();
  void BuyBike();
  void SelectBikeSelection();
  void SelectLevelSelection_State();
  void Back();
  void UpdateUi();
  void ButtonSFX();
  void ButtonBack();
  void SelectBike_State() {}
  void SelectBikeUpgrade_State() {}
  Routine waitingback();

  static constexpr float kCameraSeconds = 1.5f;
  static constexpr float kLeaveSeconds = 5;

  // The catalogue entry on show; null when BikeCount is outside the list.
  BikesSelection* shownBike();

 protected:
  void start() override;
  void update() override;

 private:
  // What an arrow press shows of bike BikeCount: its turntable spinning, and the lock,
  // price and buttons of its ownership.
  void showBike();
  void showOwnership(const BikesSelection& bike);
  void moveCamera(const BikesSelection& bike);
  void showCoins();
  Component* levelSelection() const;
  int stored(const std::string& key) const;
  void store(const std::string& key, int value);
};

}  // namespace tf::garage

TF_ENUM(tf::garage::BikeSelection::BikeStates, "BikeSelection", "BikeCustomization", "levelSelection",
        "playerSelection");
TF_ENUM(tf::garage::BikeSelection::BikeUpgradeStates, "Engine", "Wheels", "FrontSuspensions", "BackSuspensions",
        "Body");
