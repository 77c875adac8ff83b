// Writes the seed save file of the store fuzz target: the keys a first ride of Level0 leaves,
// plus a float and a string, written the way the game writes them.
#include <filesystem>
#include <iostream>

#include "platform/store/Store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_store_seed FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path scratch = folder / "scratch";
  std::filesystem::remove_all(scratch);
  {
    auto store = tf::Store::open(scratch / "store.db", {});
    store->setInt("Tutorial", 1);
    store->setInt("Levels", 0);
    store->setInt("LevelsUnlock", 1);
    store->setInt("Coins", 180);
    store->setInt("SelectedBike", 2);
    store->setFloat("MasterVolume", 0.75f);
    store->setString("PlayerName", "Ada");
  }
  std::filesystem::copy_file(scratch / "store.db", folder / "level0.db",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove_all(scratch);
  return 0;
}
