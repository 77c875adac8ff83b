/*
 * Makes the assets on threads that share one atomic counter. Each claims the next index and writes
 * only to that index's slots, so no lock is needed, and the errors are read after the join.
 */
#include "tools/assetgen/Generate.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace tf::assetgen {

std::vector<std::vector<uint8_t>> makeAll(const std::vector<Asset>& assets, unsigned workers) {
  std::vector<std::vector<uint8_t>> bytes(assets.size());
  std::vector<std::string> errors(assets.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < assets.size(); i = next++) {
      try {
        bytes[i] = assets[i].make();
      } catch (const std::exception& e) {
        errors[i] = e.what();
      } catch (...) {
        errors[i] = "unknown failure";
      }
    }
  };
  // The calling thread works too, so one fewer is started. Zero workers still means one, and 8
  // workers for 3 assets means 3.
  const unsigned count = std::clamp<unsigned>(workers, 1, unsigned(std::max<size_t>(assets.size(), 1)));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < assets.size(); ++i)
    if (!errors[i].empty()) throw AssetError(assets[i].path, errors[i]);
  return bytes;
}

}  // namespace tf::assetgen
