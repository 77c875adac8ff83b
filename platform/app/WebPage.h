#pragma once
#include <map>
#include <string>

#include "platform/core/FieldCodec.h"

namespace tf {

class Runtime;

// The web pages the game links to, by name, as content/settings.json lists them under
// "webPages" ({"privacyPolicy": "https://..."}). A runtime service.
struct WebPages {
  std::map<std::string, std::string> addresses;
  // Only a windowed run hands a page to the device's browser; headless and offscreen
  // runs (tests, tools) log the address and open nothing.
  bool mayOpen = false;
};

// Opens the named page in the device's browser. Logs "Web page <name>: <address>" and
// what became of it; an unknown name or a refused open is logged, never raised.
// Returns whether the browser was asked to open it.
bool openWebPage(Runtime& runtime, const std::string& name);

// Reads the "webPages" object of the settings into the service, making it when needed.
// Only http and https addresses are taken, so content cannot make the browser run an
// app link or open a local file. Throws ContentError naming the entry otherwise.
void readWebPages(Runtime& runtime, const Json& settings, const std::string& file);

}  // namespace tf
