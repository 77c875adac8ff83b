#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "garage/BootsUi.h"
#include "garage/FullDressUi.h"
#include "garage/GlovesUi.h"
#include "garage/HelmetUi.h"
#include "garage/JacketUi.h"
#include "garage/PantsUi.h"
#include "garage/PlayerSelection.h"
#include "platform/content/Template.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace tf::garage {

// The rider outfit shop: a rider on a stand before the shop camera, two arrows that
// change the character, six category tabs whose grids (built on the first frame from
// the catalogue) try pieces on and buy them. Pieces cost coins, full dresses diamonds;
// a piece becomes the stored choice only when it is owned and inspected.
class PlayerSelectionInterface : public Component {
 public:
  TF_COMPONENT(PlayerSelectionInterface);
  enum class SelectedState : int32_t {
    PlayerSelection,
    Gloves,
    Helmet,
    Jackets,
    Boots,
    Pants,
    FullDress,
    VehicleSelection,
    Loading
  };

  // One full outfit as a character wears it; any of its objects may be empty.
  struct FullDress {
    TF_RECORD(FullDress);
    std::string DressName;
    ObjectRef Helmet;
    ObjectRef Glove;
    ObjectRef jacket;
    ObjectRef Pant;
    ObjectRef Boot;
  };

  // A character's pieces: one object per catalogue piece of each kind, in catalogue order.
  struct PlayerSpecification {
    TF_RECORD(PlayerSpecification);
    std::string PlayerType;
    std::vector<ObjectRef> Glove;
    std::vector<ObjectRef> Helmet;
    std::vector<ObjectRef> Jacket;
    std::vector<ObjectRef> Pant;
    std::vector<ObjectRef> Boot;
    std::vector<FullDress> _FullDress;
  };

  struct CharacterSelection {
    TF_RECORD(CharacterSelection);
    std::string CharacterType;
    ObjectRef Character;  // carries the animator the shop plays its poses on
    PlayerSpecification _PlayerSpecfication;
  };

  // The shop camera's poses: world position, Euler angles (degrees), field of view (degrees).
  struct CameraAngles {
    TF_RECORD(CameraAngles);
    Vec3 PlayerCameraAngle{0, 0, 0};
    Vec3 PlayerCameraRotation{0, 0, 0};
    float Player_FOV = 60;
    Vec3 SelectItemsCameraAngles{0, 0, 0};
    Vec3 SelectItemCameraRotaion{0, 0, 0};
    float SelectItems_FOV = 60;
    Vec3 GlovesCameraAngle{0, 0, 0};
    Vec3 GlovesCameraRotation{0, 0, 0};
    float GlovesCamera_FOV = 60;
    Vec3 HelmetCameraAngle{0, 0, 0};
    Vec3 HelmetCameraRotation{0, 0, 0};
    float HelmetCamera_FOV = 60;
    Vec3 JacketsCameraAngle{0, 0, 0};
    Vec3 JacketsCamerRotation{0, 0, 0};
    float JacketCamera_FOV = 60;
    Vec3 PantsCameraAngle{0, 0, 0};
    Vec3 PantCameraRotation{0, 0, 0};
    float PantsCamera_FOV = 60;
    Vec3 BootsCameraAngle{0, 0, 0};
    Vec3 BootsCameraRotaion{0, 0, 0};
    float BootsCamera_FOV = 60;
    Vec3 FullDressCameraAngle{0, 0, 0};
    Vec3 FullDressCameraRotaion{0, 0, 0};
    float FullDressCamera_FOV = 60;
  };

  SelectedState State = SelectedState::PlayerSelection;
  Ref<ui::Text> TotalCoinsText;
  ObjectRef NotEnoughtCash;
  int TotalCoins = 0;     // working copy of "Coins"; every purchase reads the store afresh
  int TotalDiamonds = 0;  // in the scene: the diamonds a fresh install starts with
  int PlayerCounter = 0;
  int GlovesCounter = 0;
  int HelmetCounter = 0;
  int JacketCounter = 0;
  int BootsCounter = 0;
  int FullDressCounter = 0;
  bool SelectFullDressBool = false;
  ObjectRef PlayerSelectionButton;
  Ref<Camera> MainCameraPlayerSelection;
  CameraAngles _CameraAngle;
  std::vector<CharacterSelection> _characterSelection;

  ObjectRef GlovesCanvas;
  ObjectRef GlovesBuyButton;
  Ref<ui::Button> GlovesButton;
  Asset<Template> GlovesMould;
  ObjectRef GlovesGroup;
  Ref<ui::ScrollRect> GlovesscrollRect;
  std::vector<Ref<GlovesUi>> _glovesUi;

  ObjectRef HelmetCanvas;
  ObjectRef HelmetBuyButton;
  Ref<ui::Button> HelmetButton;
  Asset<Template> HelmetMould;
  ObjectRef HelmetGroup;
  Ref<ui::ScrollRect> HelmetscrollRect;
  std::vector<Ref<HelmetUi>> _helmetui;

  ObjectRef JacketCanvas;
  ObjectRef JacketBuyButton;
  Ref<ui::Button> JacketButton;
  Asset<Template> JacketMould;
  ObjectRef JacketGroup;
  Ref<ui::ScrollRect> JacketscrollRect;
  std::vector<Ref<JacketUi>> _jacketUi;

  ObjectRef PantCanvas;
  ObjectRef PantBuyButton;
  Ref<ui::Button> PantButton;
  Asset<Template> PantMould;
  ObjectRef PantGroup;
  Ref<ui::ScrollRect> PantscrollRect;
  std::vector<Ref<PantsUi>> _pantUi;

  ObjectRef BootsCanvas;
  ObjectRef BootsBuyButton;
  Ref<ui::Button> Bootsbutton;
  Asset<Template> BootsMould;
  ObjectRef BootsGroup;
  Ref<ui::ScrollRect> BootsscrollRect;
  std::vector<Ref<BootsUi>> _bootsUi;

  ObjectRef FullDressCanvas;
  ObjectRef DressBuyButton;
  Ref<ui::Button> FullDressButton;
  Asset<Template> FullDressMould;
  ObjectRef FullDressGroup;
  Ref<ui::ScrollRect> FullDressscrollRect;
  std::vector<Ref<FullDressUi>> _fullDressUi;

  Ref<PlayerSelection> playerSelection;  // on this object, fetched on creation
  // The main menu's controller when it shares this object; the shop reaches the menu
  // by its registered class name, since the menu is built on top of the shop.
  Ref<Component> mainMenuManager;
  Ref<ui::Text> TotalDiamondsText;  // the diamond balance beside the coins

  // Store and dressing (PlayerSelectionInterface.cpp).
  void SetLedger();
  void GetLedger();
  void UpdateUi();
  void SelectedItemsOff();
  void FullDressOff();
  void ButtonSFX();
  void BuyPlayer();

  // Characters and trying pieces on (OutfitTryOn.cpp); arguments are one-based piece numbers.
  void SelectPlayer_Selection();
  void PlayerSelection_LeftArrow();
  void PLayerSelection_RightArrow();
  void SelectGlove_Selection(int index);
  void SelectHelmet_Selection(int index);
  void Selectjacket_Selection(int index);
  void Selectpant_Selection(int index);
  void SelectBoots_Selection(int index);
  void SelectFullDress_Selection(int index);

  // Buying (OutfitPurchase.cpp).
  void BuyGlove(int Index);
  void BuyHelmet(int Index);
  void BuyJacket(int index);
  void BuyPants(int index);
  void BuyBoot(int index);
  void BuyFullDress(int index);
  void NotEnoughCash();
  Routine NoutENoughCashWaiting();

  // The grids (OutfitGrids.cpp).
  void InitializeGlovesSpecsUI();
  void InitializeHelmetsSpecsUI();
  void InitializeJacketsSpecsUI();
  void InitializePantsSpecsUI();
  void InitializeBootsSpecsUI();
  void InitializeFulldressSpecsUI();

  // The state buttons: each sets State and calls UpdateUi.
  void SelectGloves_State();
  void SelectHelmet_State();
  void SelectJacets_State();
  void SelectBoots_State();
  void SelectPants_State();
  void SelectFullDress_State();
  void SelectVehicleSelection_State();
  void LoadingState();

  static constexpr float kCameraSeconds = 1.5f;  // every move of the shop camera
  // Starts the tweens of the shop camera's position, rotation and field of view to a pose.
  void moveCamera(const Vec3& position, const Vec3& rotation, float fieldOfView);
  // The character on show; null when PlayerCounter is outside the list.
  CharacterSelection* currentCharacter();
  // Plays a pose on the character on show.
  void playOnCharacter(const char* state);
  // The store's integer under `key`, and a write to it.
  int stored(const std::string& key) const;
  void store(const std::string& key, int value);

 protected:
  void awake() override;
  void start() override;

 private:
  void enterState(SelectedState state);
  int startingDiamonds_ = 0;  // the scene's TotalDiamonds, seeded once on a fresh install
};

}  // namespace tf::garage

TF_ENUM(tf::garage::PlayerSelectionInterface::SelectedState, "PlayerSelection", "Gloves", "Helmet", "Jackets", "Boots",
        "Pants", "FullDress", "VehicleSelection", "Loading");
