#pragma once
#include <string>

// The bike garage's side of the saved keys. Each bike's remaining price is stored under
// "BikePrice" followed by its catalogue number ("BikePrice2"); 0 means owned.
namespace tf::garage::bikekeys {

inline constexpr const char* kBikesSelection = "BikesSelection";  // 1 once the prices are seeded
inline constexpr const char* kBikePrice = "BikePrice";

inline std::string priceKey(int bike) { return kBikePrice + std::to_string(bike); }

}  // namespace tf::garage::bikekeys
