/*
 * Settles the starting quality: a command-line level passes through unclamped, a stored one is
 * clamped, and neither gives nullopt.
 */
#include "platform/app/QualityChoice.h"

#include "platform/render/Quality.h"
#include "platform/store/Store.h"

namespace tf {

std::optional<int> chosenQuality(std::optional<int> commandLine, const Store& store) {
  if (commandLine) return commandLine;
  if (store.hasKey(kQualityKey)) return clampQuality(store.getInt(kQualityKey));
  return std::nullopt;
}

}  // namespace tf
