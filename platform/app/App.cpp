/*
 * Runs the program from its arguments to an exit code. A store dump returns early; otherwise the
 * script is parsed, then the runtime gets content, store, frame pacer, platform, settings and the
 * game's types, in that order, before the first scene loads and frames run. A step that fails
 * prints its reason to the error stream and returns at once, so later steps can rely on earlier
 * ones.
 */
#include "platform/app/App.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "platform/app/CommandLine.h"
#include "platform/app/DataDir.h"
#include "platform/app/FramePacer.h"
#include "platform/app/MainLoop.h"
#include "platform/app/Platform.h"
#include "platform/app/QualityChoice.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/app/Settings.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"

namespace tf {

namespace {

// The store's JSON goes to standard output and messages to the error stream, so the output can be
// piped. With nothing saved it prints an empty object and still returns 0.
int dumpStore(const CommandLine& cl) {
  auto file = std::filesystem::path(dataDirectory(cl.dataDir)) / "store.db";
  try {
    // Only read: a look at the store must not create, convert or move aside anything.
    const std::optional<Json> shown = Store::dumpFile(file);
    if (!shown) std::cerr << "store dump: nothing has been saved at " << file.string() << " yet\n";
    // Keys are kept byte for byte; invalid UTF-8 is shown replaced rather than failing the dump.
    std::cout << shown.value_or(Json::object()).dump(2, ' ', false, Json::error_handler_t::replace)
              << '\n';
    return kExitOk;
  } catch (const std::exception& e) {
    std::cerr << "store dump: " << e.what() << '\n';
    return kExitContent;
  }
}

}  // namespace

int runApp(int argc, const char* const* argv, const GameRegistration& registerGame) {
  std::string error;
  auto parsed = parseCommandLine(argc, argv, &error);
  if (!parsed) {
    std::cerr << "torqueflip: " << error << '\n' << usageText();
    return kExitUsage;
  }
  const CommandLine& cl = *parsed;
  // Done before a Runtime exists, so a dump opens no log file and installs nothing.
  if (cl.storeDump) return dumpStore(cl);

  // Read before anything is built, so a bad script file ends the run without opening the store.
  std::optional<Script> script;
  if (!cl.script.empty()) {
    auto text = readFileBytes(cl.script, &error);
    if (!text) {
      std::cerr << "torqueflip: " << error << '\n';
      return kExitUsage;
    }
    try {
      script = parseScript(*text, cl.script);
    } catch (const std::exception& e) {
      std::cerr << "torqueflip: " << e.what() << '\n';
      return kExitUsage;
    }
  }

  Runtime runtime(cl.seed);
  if (!cl.logFile.empty() && !runtime.log().openFile(cl.logFile)) {
    std::cerr << "torqueflip: cannot write the log file " << cl.logFile << '\n';
    return kExitUsage;
  }
  try {
    installContent(runtime, contentDirectory(cl.contentDir));
  } catch (const ContentError& e) {
    std::cerr << "torqueflip: content error: " << e.what() << '\n';
    return kExitContent;
  }

  auto storeFile = std::filesystem::path(dataDirectory(cl.dataDir)) / "store.db";
  Store* store = nullptr;
  try {
    // The runtime owns the store from here; this pointer is valid only while the runtime lives.
    store = &runtime.provide(Store::open(storeFile, [&runtime](const std::string& l) { runtime.log().write(l); }));
  } catch (const std::exception& e) {
    std::cerr << "torqueflip: cannot open the save store: " << e.what() << '\n';
    return kExitContent;
  }

  FramePacer& pacer = runtime.provide(std::make_unique<FramePacer>());
  pacer.readSettings(*store);

  ScriptHost host;
  host.store = store;
  try {
    // cl is const, so the chosen quality goes into a copy that is handed to installPlatform.
    CommandLine platformLine = cl;
    platformLine.quality = chosenQuality(cl.quality, *store);
    installPlatform(runtime, platformLine, host);
    applySettings(runtime);
    // Comes last, so the game registers its types on a runtime whose platform modules are already
    // there.
    if (registerGame) registerGame(runtime);
  } catch (const ContentError& e) {
    std::cerr << "torqueflip: content error: " << e.what() << '\n';
    return kExitContent;
  } catch (const std::exception& e) {
    std::cerr << "torqueflip: " << e.what() << '\n';
    return kExitUsage;
  }
  ScriptPlayer* player = nullptr;
  if (script) player = &runtime.addSystem(std::make_unique<ScriptPlayer>(std::move(*script), host));

  // Without --scene the first name of the scene source is used; with no source the name stays
  // empty.
  std::string first = cl.scene;
  if (first.empty() && runtime.sceneSource()) first = runtime.sceneSource()->nameAt(0);
  if (!runtime.loadSceneNow(first, &error)) {
    std::cerr << "torqueflip: content error: " << error << '\n';
    return kExitContent;
  }

  runFrames(runtime, cl, player, pacer);

  // The game quit on purpose (the menu's quit): what it saved is on disk before the exit.
  const bool quit = runtime.quitRequested();
  if (quit) store->flush();

  // Saved before the script's outcome is judged, so a failed expectation still leaves a picture.
  if (!cl.screenshot.empty()) {
    auto* renderer = runtime.service<Renderer>();
    // This reason stands when there is no renderer; otherwise saveScreenshot is given the string
    // to fill in.
    std::string why = "there is nothing to draw in headless mode";
    if (!renderer || !renderer->saveScreenshot(cl.screenshot, &why)) {
      std::cerr << "torqueflip: no screenshot: " << why << '\n';
      return kExitUsage;
    }
  }
  // Tested before the unfinished case, so a failed expectation is named rather than reported as
  // time running out.
  if (player && player->failed()) {
    std::cerr << "torqueflip: expectation failed: " << player->failure() << '\n';
    return kExitScript;
  }
  if (player && !player->finished()) {
    if (quit)
      std::cerr << "torqueflip: the game quit before the script finished\n";
    else
      std::cerr << "torqueflip: the script did not finish within " << *cl.seconds << " s\n";
    return kExitScript;
  }
  return kExitOk;
}

}  // namespace tf
