// Mode and level selection in the shipped garage scene: the unlocked level buttons, the
// mode tabs, choosing a level and starting it, and the immediate load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Press.h"
#include "tests/garage/GarageWorld.h"

namespace tf::test {
namespace {

const std::string kMode0 = "/UI/LevelSelection/Box/Modes/Mode0/";
// The first mode's panel holds Level0 to Level9, which is why a stored unlock above 9 opens no
// more than ten buttons.
constexpr int kLevelButtons = 10;

// Both numbers count from 0, as in the scene's object names: levelButton(0, 4) ends in
// "Mode0/Level4".
std::string levelButton(int mode, int level) {
  return "/UI/LevelSelection/Box/Modes/Mode" + std::to_string(mode) + "/Level" + std::to_string(level);
}

// The unlocked look and state of a level button, all of them at once.
bool looksUnlocked(GarageWorld& w, const std::string& path, const LevelSelectionHandler& levels) {
  Object& button = w.at(path);
  const bool lockShown = w.at(path + "/Lock").activeSelf();
  const bool openShown = w.at(path + "/Unlocked").activeSelf();
  const ui::Image* picture = button.getComponent<ui::Image>();
  const bool interactable = button.getComponent<ui::Button>()->interactable;
  // Five signs have to agree before a button counts as unlocked; the sprite is compared by asset
  // pointer, not by path.
  const bool unlocked = !lockShown && openShown && interactable && picture->raycastTarget &&
                        picture->sprite.get() == levels.UnlockSprite.get();
  // The locked look leaves the sprite out and needs the other four signs reversed. A mixture, such
  // as a hidden lock on a button that is not interactable, makes both flags false.
  const bool locked = lockShown && !openShown && !interactable && !picture->raycastTarget;
  // ASSERT_TRUE would not compile in a function that returns a value, so a half unlocked button
  // fails the test here and is then returned as not unlocked.
  EXPECT_TRUE(unlocked || locked) << path << " is half unlocked";
  return unlocked;
}

// Goes through the garage's own state change, so a test needs no presses to reach the screen; the
// world has to be open already.
void enterLevelSelection(GarageWorld& w) { w.garage().SelectLevelSelection_State(); }

TEST(LevelSelection, TheStoredUnlockOpensTheFirstModesButtonsUpToItAndNoFurther) {
  struct Case {
    int unlock;
    int open;  // buttons 0 .. open-1 unlocked
  };
  // A stored n opens buttons 0 to n: 3 opens four, 9 opens the tenth and last, and 10 and 25 stay
  // at ten.
  const Case cases[] = {{0, 1}, {3, 4}, {8, 9}, {9, 10}, {10, 10}, {25, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE("LevelsUnlock " + std::to_string(c.unlock));
    GarageWorld w;
    // The unlock is written from the open callback, so it is in the store before level selection
    // is entered.
    w.open([&](GarageWorld& g) { g.store().setInt("LevelsUnlock", c.unlock); });
    enterLevelSelection(w);
    for (int i = 0; i < kLevelButtons; ++i)
      EXPECT_EQ(looksUnlocked(w, levelButton(0, i), w.levels()), i < c.open) << "level button " << i;
    // The log names the highest opened index, not the number of buttons: an unlock of 3 opens
    // four, so "Level Count3" is expected and "Level Count4" is not.
    EXPECT_TRUE(w.logged("Level Count" + std::to_string(c.open - 1)));
    EXPECT_FALSE(w.logged("Level Count" + std::to_string(c.open)));
    // The other modes' buttons are never marked.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(looksUnlocked(w, levelButton(1, i), w.levels()));
  }
}

TEST(LevelSelection, AModeTabShowsOnlyItsPanelAndMarkWhileTheUnlocksStayOnTheFirstModesButtons) {
  struct Case {
    int mode;
  };
  for (const Case c : {Case{0}, Case{1}, Case{2}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    GarageWorld w;
    w.open([](GarageWorld& g) { g.store().setInt("LevelsUnlock", 3); });
    enterLevelSelection(w);
    ASSERT_TRUE(w.press("/UI/LevelSelection/Box/Tabs/Mode" + std::to_string(c.mode)));
    // A tab press has to reach both the handler's field and the store.
    EXPECT_EQ(w.levels().ModeCount, c.mode);
    EXPECT_EQ(w.store().getInt("Mode", -1), c.mode);
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ(w.shown("/UI/LevelSelection/Box/Modes/Mode" + std::to_string(m)), m == c.mode) << m;
      EXPECT_EQ(w.shown("/UI/LevelSelection/Box/Tabs/Mode" + std::to_string(m) + "/Open"), m == c.mode) << m;
      EXPECT_TRUE(w.shown("/UI/LevelSelection/Box/Tabs/Mode" + std::to_string(m))) << "every tab stays pressable";
    }
    // With 3 stored, Level3 is the last open button of the first mode, whichever tab was pressed.
    EXPECT_TRUE(looksUnlocked(w, levelButton(0, 3), w.levels()));
    EXPECT_FALSE(looksUnlocked(w, levelButton(0, 4), w.levels()));
    // Mode 0's own first button is open, so that case looks at mode 1 instead; the other cases
    // look at the mode just chosen.
    EXPECT_FALSE(looksUnlocked(w, levelButton(c.mode == 0 ? 1 : c.mode, 0), w.levels()));
  }
}

TEST(LevelSelection, ChoosingALevelStoresItShowsStartAndReportsIt) {
  GarageWorld w;
  // An unlock of 9 opens all ten buttons, so the press on Level4 is not refused.
  w.open([](GarageWorld& g) { g.store().setInt("LevelsUnlock", 9); });
  enterLevelSelection(w);
  // Checked before the choice, so that the later check proves the choice is what shows Start.
  EXPECT_FALSE(w.shown("/UI/LevelSelection/Start"));
  ASSERT_TRUE(w.press(levelButton(0, 4)));
  EXPECT_EQ(w.store().getInt("Levels"), 4);
  EXPECT_EQ(w.levels().LevelCount, 4);
  EXPECT_TRUE(w.shown("/UI/LevelSelection/Start"));
  EXPECT_EQ(w.events().count("level_started_Select_Level_4"), 1);
  EXPECT_EQ(w.levels()._LevelState, Levels::LevelSelection) << "choosing keeps the screen";
}

TEST(LevelSelection, ALockedLevelButtonRefusesThePress) {
  GarageWorld w;
  w.open();
  enterLevelSelection(w);
  std::string why;
  EXPECT_FALSE(pressUiElement(w.at(levelButton(0, 1)), why));
  EXPECT_FALSE(why.empty());
  // Asks for the key itself, since a stored level 0 would be hard to tell from no choice at all.
  EXPECT_FALSE(w.store().hasKey("Levels"));
  EXPECT_FALSE(w.shown("/UI/LevelSelection/Start"));
}

TEST(LevelSelection, StartShowsTheLoadingPanelAndLoadsTheLevelFiveSecondsLater) {
  GarageWorld w;
  w.open([](GarageWorld& g) { g.store().setInt("LevelsUnlock", 9); });
  enterLevelSelection(w);
  ASSERT_TRUE(w.press(levelButton(0, 4)));
  ASSERT_TRUE(w.press("/UI/LevelSelection/Start"));
  EXPECT_EQ(w.levels()._LevelState, Levels::Loading);
  EXPECT_TRUE(w.shown("/Overlay/Loading"));
  EXPECT_FALSE(w.shown("/UI/LevelSelection"));
  EXPECT_TRUE(w.logged("Add load"));
  // The two runs bracket the five seconds: nothing is loaded at 4.9, and the level is loaded by
  // 5.1.
  w.run(4.9);
  EXPECT_TRUE(w.loads().empty());
  w.run(0.2);
  EXPECT_EQ(w.loads(), std::vector<std::string>{"Level4"});
}

TEST(LevelSelection, ALevelThatCannotBeLoadedGivesTheLevelButtonsBackAfterTheWait) {
  GarageWorld w;
  w.open([](GarageWorld& g) { g.store().setInt("LevelsUnlock", 9); });
  w.makeMissing("Level4");
  enterLevelSelection(w);
  ASSERT_TRUE(w.press(levelButton(0, 4)));
  ASSERT_TRUE(w.press("/UI/LevelSelection/Start"));
  // The failure comes only when the load is tried, so the run has to go past the five seconds
  // before the screen can return.
  w.run(5.1);
  EXPECT_TRUE(w.logged("Scene load failed: no scene named \"Level4\""));
  EXPECT_TRUE(w.loads().empty());
  EXPECT_FALSE(w.shown("/Overlay/Loading")) << "no loading panel that never ends";
  EXPECT_TRUE(w.shown("/UI/LevelSelection"));
  EXPECT_EQ(w.levels()._LevelState, Levels::LevelSelection);
  EXPECT_TRUE(looksUnlocked(w, levelButton(0, 4), w.levels()));
  // The player may choose again and start a level that exists.
  ASSERT_TRUE(w.press(levelButton(0, 3)));
  ASSERT_TRUE(w.press("/UI/LevelSelection/Start"));
  // The second start has a full wait of its own. Level3 is then the only entry, because the failed
  // Level4 was never counted as a load.
  w.run(5.1);
  EXPECT_EQ(w.loads(), std::vector<std::string>{"Level3"});
}

TEST(LevelSelection, LoadSceneLoadsTheChosenLevelAtOnce) {
  GarageWorld w;
  w.open();
  enterLevelSelection(w);
  // Calls the handler directly, as no unlock is stored here and a press on Level4's button could
  // be refused.
  w.levels().Selection_LevelSelection(4);
  w.levels().LoadScene();
  // Checked before a frame runs: LoadScene goes round the loading panel and the "Add load" step
  // that Start takes.
  EXPECT_FALSE(w.shown("/Overlay/Loading"));
  EXPECT_FALSE(w.logged("Add load"));
  w.run(GarageWorld::kFrame);  // the load happens at the end of this frame
  EXPECT_EQ(w.loads(), std::vector<std::string>{"Level4"});
}

TEST(LevelSelection, BackFromLevelSelectionHidesTheStartButtonAndShowsTheBikes) {
  GarageWorld w;
  w.open();
  enterLevelSelection(w);
  // Choosing a level shows Start, which gives Back something to hide.
  w.levels().Selection_LevelSelection(0);
  ASSERT_TRUE(w.press("/UI/Back"));
  EXPECT_FALSE(w.shown("/UI/LevelSelection/Start"));
  EXPECT_FALSE(w.shown("/UI/LevelSelection"));
  EXPECT_TRUE(w.shown("/UI/BikeSelection"));
  EXPECT_TRUE(w.loads().empty());
}

}  // namespace
}  // namespace tf::test
