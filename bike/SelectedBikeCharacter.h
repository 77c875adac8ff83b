#pragma once
#include <vector>

#include "bike/Motorcycle_Controller.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"

namespace tf {

// A whole outfit as the garage sells it; kept with the character, not applied in a level.
struct FullDress {
  TF_RECORD(FullDress);
  ObjectRef Helmet;
  ObjectRef Gloves;
  ObjectRef jacket;
  ObjectRef Pants;
  ObjectRef Shoes;
};

// One rider character on a bike: its object, every variant of every outfit piece
// modelled on it (in the garage's order), and the joints that hold it to the bike.
struct PlayerSpecs {
  TF_RECORD(PlayerSpecs);
  ObjectRef Bike;
  ObjectRef SelectedPlayer;
  std::vector<ObjectRef> Gloves;
  std::vector<ObjectRef> Heads;
  std::vector<ObjectRef> Jackets;
  std::vector<ObjectRef> Pants;
  std::vector<ObjectRef> Shoes;
  std::vector<FullDress> _fullDress;
  Ref<HingeJoint> leftHand;
  Ref<HingeJoint> rightHand;
  Ref<HingeJoint> leftFoot;
  Ref<HingeJoint> rightFoot;
  Ref<ConfigurableJoint> hips;
};

// Dresses the bike's rider as the garage left it: shows the chosen character with the
// chosen pieces and hands that character's joints to the bike controller.
class SelectedBikeCharacter : public Component {
 public:
  TF_COMPONENT(SelectedBikeCharacter);
  static inline Ref<SelectedBikeCharacter> instance;
  ObjectRef Player;
  int LevelCounter = 0;
  int ModeCounter = 0;
  int BikeCounter = 0;
  int PlayerCounter = 0;
  int GloveCounter = 0;
  int HeadsCounter = 0;
  int JacketsCounter = 0;
  int PantsCounter = 0;
  int ShoesCounter = 0;
  int FullDressCounter = 0;
  Ref<tf::Motorcycle_Controller> Motorcycle_Controller;
  std::vector<PlayerSpecs> _PlayerSpecs;

  void GetLedger();
  void SelectedPlayer();

 protected:
  void start() override;
};

}  // namespace tf
