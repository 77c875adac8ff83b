/*
 * Drives the outfit shop's controller purely through reflection, without its type. The constructor
 * searches the holder's tree for a component by class name, and the other methods then call its
 * operations or read its fields as JSON. Each read takes the controller's value at that moment,
 * and a missing controller, field or object yields an empty result instead of an error.
 */
#include "platform/core/Json.h"
#include "frontend/OutfitShop.h"

#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {

// Searches depth first: the object itself, then each child's whole subtree in order. The first
// match wins.
Component* findController(Object& o) {
  if (Component* c = o.getComponent(OutfitShop::kClassName)) return c;
  for (Transform* child : o.transform().children())
    if (Component* c = findController(child->object())) return c;
  return nullptr;
}

// The shop's states by name, as its enumeration writes them.
const char* const kStateNames[] = {"PlayerSelection", "Gloves",           "Helmet", "Jackets", "Boots",
                                   "Pants",           "FullDress", "VehicleSelection", "Loading"};

// A missing entry and one that cannot be read as a vector both give nullopt, so callers need a
// single check.
std::optional<Vec3> vec3(const Json& record, const char* name) {
  if (!record.contains(name)) return std::nullopt;
  Vec3 v;
  NullFieldReader plain;
  try {
    FieldCodec<Vec3>::read(record[name], v, plain);
  } catch (const FieldError&) {
    return std::nullopt;
  }
  return v;
}

}  // namespace

OutfitShop::OutfitShop(Object* holder) : controller_(holder ? findController(*holder) : nullptr) {}

const std::string& OutfitShop::objectName() const {
  static const std::string none;
  return controller_ ? controller_->object().name() : none;
}

// True means that the operation was found and called, without an argument; it says nothing about
// what the operation achieved.
bool OutfitShop::call(const std::string& operation) const {
  if (!controller_ || !controller_->classInfo()) return false;
  const OperationInfo* op = controller_->classInfo()->operation(operation);
  if (!op) return false;
  op->call(*controller_, nullptr);
  return true;
}

std::optional<Json> OutfitShop::field(const std::string& name) const {
  if (!controller_ || !controller_->classInfo()) return std::nullopt;
  const FieldInfo* f = controller_->classInfo()->field(name);
  if (!f || f->isStatic) return std::nullopt;
  return f->write(controller_);
}

// Accepts the state as a number or as a name. A name becomes its index in kStateNames, so "Helmet"
// gives 2, and the order of that array must follow the controller's enumeration.
std::optional<int> OutfitShop::state() const {
  std::optional<Json> j = field("State");
  if (!j) return std::nullopt;
  if (j->is_number_integer()) return j->get<int>();
  if (j->is_string())
    for (int i = 0; i < static_cast<int>(std::size(kStateNames)); ++i)
      if (j->get<std::string>() == kStateNames[i]) return i;
  return std::nullopt;
}

// Writes the state as a number through the field's own reader. A rejected value is logged on the
// controller and goes no further.
void OutfitShop::setState(int state) const {
  if (!controller_ || !controller_->classInfo()) return;
  if (const FieldInfo* f = controller_->classInfo()->field("State")) {
    NullFieldReader plain;
    try {
      f->read(controller_, Json(state), plain);
    } catch (const FieldError& e) {
      controller_->log(std::string("OutfitShop: cannot set State: ") + e.what());
    }
  }
}

// Uses the controller unchecked: call it only after field() has returned a value, which proves
// there is one.
Object* OutfitShop::objectAt(const Json& path) const {
  if (!path.is_string() || path.get<std::string>().empty()) return nullptr;
  return controller_->scene().find(path.get<std::string>());
}

// PlayerCounter picks the entry in _characterSelection. With three entries, 0 to 2 are accepted
// and 3 gives null.
Animator* OutfitShop::currentCharacterAnimator() const {
  std::optional<Json> list = field("_characterSelection");
  std::optional<Json> counter = field("PlayerCounter");
  if (!list || !counter || !list->is_array() || !counter->is_number_integer()) return nullptr;
  const int index = counter->get<int>();
  if (index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  const Json& entry = (*list)[static_cast<size_t>(index)];
  Object* character = entry.is_object() && entry.contains("Character") ? objectAt(entry["Character"]) : nullptr;
  return character ? character->getComponentInChildren<Animator>(true) : nullptr;
}

Object* OutfitShop::camera() const {
  std::optional<Json> path = field("MainCameraPlayerSelection");
  return path ? objectAt(*path) : nullptr;
}

// All or nothing: if position, rotation or field of view is missing or malformed, no pose is
// returned, so a caller never gets a half-filled one.
std::optional<OutfitShop::CameraPose> OutfitShop::openingPose() const {
  std::optional<Json> angles = field("_CameraAngle");
  if (!angles || !angles->is_object()) return std::nullopt;
  std::optional<Vec3> position = vec3(*angles, "PlayerCameraAngle");
  std::optional<Vec3> rotation = vec3(*angles, "SelectItemCameraRotaion");
  // A missing entry becomes a null Json, which then fails the is_number test below.
  const Json fov = angles->value("Player_FOV", Json());
  if (!position || !rotation || !fov.is_number()) return std::nullopt;
  return CameraPose{*position, *rotation, fov.get<float>()};
}

}  // namespace tf
