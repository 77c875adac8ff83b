// A level script file. Reading one may refuse it only with a runtime_error that says which
// step is wrong; anything else escaping (a JSON type error, a crash, undefined behaviour) is
// a fault the fuzzer reports.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const tf::Script script = tf::parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    (void)script;
  } catch (const std::runtime_error&) {
  }
  return 0;
}
