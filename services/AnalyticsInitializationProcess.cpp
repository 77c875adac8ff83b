/*
 * Schedules one dependency check from start and logs how it went. OnInit passes the analytics
 * client a callback that touches only the runtime's log, never this component. A missing client
 * ends the step with a log line.
 */
#include "services/AnalyticsInitializationProcess.h"

#include <exception>
#include <string>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

void AnalyticsInitializationProcess::describe(ClassBuilder<AnalyticsInitializationProcess>& c) {
  c.TF_OP(OnInit);
}

void AnalyticsInitializationProcess::start() { invoke("OnInit", kCheckDelay); }

void AnalyticsInitializationProcess::OnInit() {
  log("Analytics: starting the analytics initialisation");
  AnalyticsClient* client = runtime().service<AnalyticsClient>();
  if (!client) {
    log("Analytics: no analytics client is installed; nothing to initialise");
    return;
  }
  // The answer may come after this component and its scene are gone; the log is the
  // runtime's and outlives both.
  Log& out = runtime().log();
  // Catches only what the call itself throws; a problem found later arrives as a status in the
  // callback.
  try {
    client->checkDependencies([&out](DependencyStatus status) {
      // Success writes nothing, so silence after the opening line is the normal outcome.
      if (status != DependencyStatus::Available) {
        out.write(std::string("Analytics: could not resolve all analytics dependencies: ") +
                  dependencyStatusName(status));
      }
    });
  } catch (const std::exception& failure) {
    log(std::string("Analytics: could not start the dependency check: ") + failure.what());
  }
}

}  // namespace tf
