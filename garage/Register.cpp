#include "garage/Register.h"

#include "garage/BootsUi.h"
#include "garage/FullDressUi.h"
#include "garage/GlovesUi.h"
#include "garage/HelmetUi.h"
#include "garage/JacketUi.h"
#include "garage/PantsUi.h"
#include "garage/PlayerSelection.h"
#include "garage/PlayerSelectionInterface.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerGarage(Runtime& runtime) {
  auto& types = runtime.types();
  types.add<garage::PlayerSelection>("PlayerSelection");
  types.add<garage::GlovesUi>("GlovesUi");
  types.add<garage::HelmetUi>("HelmetUi");
  types.add<garage::JacketUi>("JacketUi");
  types.add<garage::PantsUi>("PantsUi");
  types.add<garage::BootsUi>("BootsUi");
  types.add<garage::FullDressUi>("FullDressUi");
  types.add<garage::PlayerSelectionInterface>("PlayerSelectionInterface");
}

}  // namespace tf
