/*
 * Picks the data and content folders: an override wins, then SDL's answer, then a relative path if
 * SDL returns null.
 */
#include "platform/app/DataDir.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace tf {

std::string dataDirectory(const std::string& override) {
  if (!override.empty()) return override;
  char* pref = SDL_GetPrefPath("Torqueflip", "Torqueflip");
  std::string dir = pref ? pref : "./savedata/";
  // dir holds a copy by now, and SDL_free accepts null.
  SDL_free(pref);
  return dir;
}

std::string contentDirectory(const std::string& override) {
  if (!override.empty()) return override;
  char* base = SDL_GetBasePath();
  std::string dir = base ? std::string(base) + "content" : std::string("content");
  SDL_free(base);
  return dir;
}

}  // namespace tf
