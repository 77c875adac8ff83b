/*
 * Maps dependency statuses to fixed log text; a value outside the enum falls past the switch to
 * "Unknown".
 */
#include "platform/analytics/AnalyticsClient.h"

namespace tf {

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::OutboxUnavailable:
      return "OutboxUnavailable";
    case DependencyStatus::OutboxDamaged:
      return "OutboxDamaged";
  }
  return "Unknown";
}

}  // namespace tf
