#include "platform/app/App.h"
#include "services/Register.h"

int main(int argc, char** argv) {
  return tf::runApp(argc, argv, [](tf::Runtime& runtime) { tf::registerServices(runtime); });
}
