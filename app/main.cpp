/*
 * Hands the platform's run function a callback that registers every module with the runtime,
 * showcase first and garage last; whatever that run returns becomes the exit code of the process.
 */
#include "bike/Register.h"
#include "frontend/Register.h"
#include "garage/Register.h"
#include "levelplay/Register.h"
#include "lightning/Register.h"
#include "platform/app/App.h"
#include "props/Register.h"
#include "services/Register.h"
#include "showcase/Register.h"

int main(int argc, char** argv) {
  return tf::runApp(argc, argv, [](tf::Runtime& runtime) {
    tf::registerShowcase(runtime);
    tf::registerServices(runtime);
    tf::registerBike(runtime);
    tf::registerProps(runtime);
    tf::registerLevelplay(runtime);
    tf::registerLightning(runtime);
    tf::registerFrontend(runtime);
    tf::registerGarage(runtime);
  });
}
