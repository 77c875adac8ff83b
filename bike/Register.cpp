#include "bike/Register.h"

#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/PairedPiece.h"
#include "bike/SelectedBikeCharacter.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerBike(Runtime& runtime) {
  auto& types = runtime.types();
  types.add<Motorcycle_Controller>("Motorcycle_Controller");
  types.add<BodyTrigger>("BodyTrigger");
  types.add<PairedPiece>("PairedPiece");
  types.add<SelectedBikeCharacter>("SelectedBikeCharacter");
}

}  // namespace tf
