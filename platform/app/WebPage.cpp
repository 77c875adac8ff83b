/*
 * Keeps the named web addresses from the settings in a runtime service and opens one by name.
 * Reading fills the service, and opening looks the name up, checks mayOpen and only then calls
 * SDL.
 */
#include "platform/app/WebPage.h"

#include <SDL.h>

#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {

bool isWebAddress(const std::string& a) {
  for (const char* scheme : {"https://", "http://"}) {
    const std::string s = scheme;
    if (a.size() > s.size() && a.compare(0, s.size(), s) == 0) return a.find_first_of(" \t\r\n") == std::string::npos;
  }
  return false;
}

WebPages& pagesOf(Runtime& runtime) {
  if (WebPages* pages = runtime.service<WebPages>()) return *pages;
  return runtime.provide(std::make_unique<WebPages>());
}

}  // namespace

bool openWebPage(Runtime& runtime, const std::string& name) {
  const WebPages* pages = runtime.service<WebPages>();
  const std::string* address = nullptr;
  // No service and an unlisted name end alike: address stays null and the call logs and returns
  // false.
  if (pages)
    if (auto it = pages->addresses.find(name); it != pages->addresses.end()) address = &it->second;
  if (!address) {
    runtime.log().write("Web page " + name + ": no address in the settings");
    return false;
  }
  const std::string line = "Web page " + name + ": " + *address;
  if (!pages->mayOpen) {
    runtime.log().write(line + " (not opened outside a window)");
    return false;
  }
  if (SDL_OpenURL(address->c_str()) != 0) {
    runtime.log().write(line + " could not be opened: " + SDL_GetError());
    return false;
  }
  runtime.log().write(line);
  return true;
}

void readWebPages(Runtime& runtime, const Json& settings, const std::string& file) {
  if (!settings.contains("webPages")) return;
  const Json& list = settings["webPages"];
  if (!list.is_object()) throw ContentError(file, "/webPages", "expected {\"name\": \"https://...\"}");
  WebPages& pages = pagesOf(runtime);
  // Entries are stored as they pass, so those before a bad one remain. A name read again replaces
  // its address; names absent from this list are kept.
  for (auto it = list.begin(); it != list.end(); ++it) {
    const std::string at = "/webPages/" + it.key();
    if (!it.value().is_string() || !isWebAddress(it.value().get<std::string>()))
      throw ContentError(file, at, "expected an http or https address");
    pages.addresses[it.key()] = it.value().get<std::string>();
  }
}

}  // namespace tf
