#pragma once
#include <optional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace tf {

class Animator;
class Component;
class Object;

// The rider outfit shop's controller (PlayerSelectionInterface) as the main menu sees
// it. The shop is built on top of the menu and calls it back through
// MainMenuManager::instance, so the menu does not name the shop's type: it reaches the
// controller through the description the class gives of itself (its operations GetLedger
// and UpdateUi, its fields State, PlayerCounter, _characterSelection,
// MainCameraPlayerSelection and _CameraAngle), as calls by name do.
class OutfitShop {
 public:
  static constexpr const char* kClassName = "PlayerSelectionInterface";

  // The shop's states; the menu reads and sets three of them.
  enum State { PlayerSelection = 0, Gloves = 1, FullDress = 6, VehicleSelection = 7, Loading = 8 };

  // The controller on `holder` or anywhere below it, shown or hidden.
  explicit OutfitShop(Object* holder);
  explicit operator bool() const { return controller_ != nullptr; }
  Component* controller() const { return controller_; }
  const std::string& objectName() const;

  // False when the controller has no such operation.
  bool call(const std::string& operation) const;
  std::optional<int> state() const;
  void setState(int state) const;

  // The animator of the character on show (entry PlayerCounter of the character list).
  Animator* currentCharacterAnimator() const;

  // The shop camera and where the main menu sends it when the shop opens.
  struct CameraPose {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // Euler degrees
    float fieldOfView = 60;  // degrees
  };
  Object* camera() const;
  std::optional<CameraPose> openingPose() const;

 private:
  std::optional<Json> field(const std::string& name) const;
  Object* objectAt(const Json& path) const;

  Component* controller_ = nullptr;
};

}  // namespace tf
