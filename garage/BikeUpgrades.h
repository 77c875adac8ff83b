#pragma once
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/FieldInfo.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// What a bike's upgrades would be made of: stat pictures and labels, prices and values
// per upgrade level, body textures and tyre materials. The garage's scene fills them in
// for each bike of the catalogue; no part of the game reads them yet, they only give
// the data its shape so that upgrade screens can be built on it.
namespace tf::garage {

struct EngineUpgrade {
  TF_RECORD(EngineUpgrade);
  Ref<ui::Image> AccelerationImage;
  Ref<ui::Image> AccelerationUpgradeImage;
  Ref<ui::Text> AccelerationText;
  std::vector<int> AcclerationUpgradePrice;
  std::vector<int> Acceleration;
  Ref<ui::Image> BrakesImage;
  Ref<ui::Image> BrakesUpgradeImage;
  Ref<ui::Text> BrakesText;
  std::vector<int> BrakeUpgradePrice;
  std::vector<int> Brakes;
};

struct WheelsUpgrade {
  TF_RECORD(WheelsUpgrade);
  Ref<ui::Image> TopSpeedImage;
  Ref<ui::Image> TopSpeedUpgradeImage;
  Ref<ui::Text> TopSpeedText;
  std::vector<int> SpeedUpgradePrice;
  std::vector<int> TopSpeed;
};

struct FrontForkUpgrade {
  TF_RECORD(FrontForkUpgrade);
  Ref<ui::Image> SuspensionsImage;
  Ref<ui::Image> SuspensionsUpgradeImage;
  Ref<ui::Text> SuspensionsText;
  std::vector<int> SuspensionUpgradePrice;
  std::vector<int> Suspensions;
};

struct RareForkUpgrade {
  TF_RECORD(RareForkUpgrade);
  Ref<ui::Image> SuspensionsImage;
  Ref<ui::Image> SuspensionsUpgradeImage;
  Ref<ui::Text> SuspensionsText;
  std::vector<int> suspensionUpgradePrice;
  std::vector<int> Suspensions;
};

struct BikeStats {
  TF_RECORD(BikeStats);
  EngineUpgrade _engineUpgrade;
  WheelsUpgrade _wheelUpgrade;
  FrontForkUpgrade _frontForkUpgrade;
  RareForkUpgrade _rareForkUpgrade;
};

struct BikeTextures {
  TF_RECORD(BikeTextures);
  ObjectRef Textured_Body;
  std::vector<Ref<ui::Image>> BikeBody_Textures;
};

struct BikeTyres {
  TF_RECORD(BikeTyres);
  ObjectRef FrontTyre;
  ObjectRef BackTyre;
  std::vector<Asset<Material>> BikeWheel_Textures;
};

struct BikeSpecification {
  TF_RECORD(BikeSpecification);
  BikeStats _bikeStats;
  BikeTextures _bikeTexture;
  BikeTyres _bikeTyres;
};

}  // namespace tf::garage
