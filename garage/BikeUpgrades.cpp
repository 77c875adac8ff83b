/*
 * Describes the upgrade records to the platform's reflection, field by field, so that code outside
 * can reach their members by name. The four part records come first; BikeStats nests them, and
 * BikeSpecification nests BikeStats beside the textures and tyres, each nested record listed as
 * one field.
 */
#include "garage/BikeUpgrades.h"

#include "platform/core/Describe.h"

namespace tf::garage {

// Each stat lists its prices and its values as two separate vectors, and nothing here ties their
// lengths together. TF_FIELD names the member itself, so AcclerationUpgradePrice has to be spelled
// exactly as in the struct.
void EngineUpgrade::describeRecord(Fields<EngineUpgrade>& f) {
  f.TF_FIELD(AccelerationImage)
      .TF_FIELD(AccelerationUpgradeImage)
      .TF_FIELD(AccelerationText)
      .TF_FIELD(AcclerationUpgradePrice)
      .TF_FIELD(Acceleration)
      .TF_FIELD(BrakesImage)
      .TF_FIELD(BrakesUpgradeImage)
      .TF_FIELD(BrakesText)
      .TF_FIELD(BrakeUpgradePrice)
      .TF_FIELD(Brakes);
}

void WheelsUpgrade::describeRecord(Fields<WheelsUpgrade>& f) {
  f.TF_FIELD(TopSpeedImage).TF_FIELD(TopSpeedUpgradeImage).TF_FIELD(TopSpeedText).TF_FIELD(SpeedUpgradePrice).TF_FIELD(
      TopSpeed);
}

void FrontForkUpgrade::describeRecord(Fields<FrontForkUpgrade>& f) {
  f.TF_FIELD(SuspensionsImage)
      .TF_FIELD(SuspensionsUpgradeImage)
      .TF_FIELD(SuspensionsText)
      .TF_FIELD(SuspensionUpgradePrice)
      .TF_FIELD(Suspensions);
}

// Same shape as FrontForkUpgrade except that suspensionUpgradePrice starts with a small letter
// here, so the two lists are not interchangeable.
void RareForkUpgrade::describeRecord(Fields<RareForkUpgrade>& f) {
  f.TF_FIELD(SuspensionsImage)
      .TF_FIELD(SuspensionsUpgradeImage)
      .TF_FIELD(SuspensionsText)
      .TF_FIELD(suspensionUpgradePrice)
      .TF_FIELD(Suspensions);
}

void BikeStats::describeRecord(Fields<BikeStats>& f) {
  f.TF_FIELD(_engineUpgrade).TF_FIELD(_wheelUpgrade).TF_FIELD(_frontForkUpgrade).TF_FIELD(_rareForkUpgrade);
}

void BikeTextures::describeRecord(Fields<BikeTextures>& f) { f.TF_FIELD(Textured_Body).TF_FIELD(BikeBody_Textures); }

void BikeTyres::describeRecord(Fields<BikeTyres>& f) {
  f.TF_FIELD(FrontTyre).TF_FIELD(BackTyre).TF_FIELD(BikeWheel_Textures);
}

void BikeSpecification::describeRecord(Fields<BikeSpecification>& f) {
  f.TF_FIELD(_bikeStats).TF_FIELD(_bikeTexture).TF_FIELD(_bikeTyres);
}

}  // namespace tf::garage
