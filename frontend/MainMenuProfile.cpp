// The main menu's profile side: avatar choice, name entry, the profile slider, the daily
// reward's payment, the web pages and the click sounds.
#include "frontend/MainMenuManager.h"
#include "frontend/MenuKeys.h"
#include "frontend/SoundManager.h"
#include "frontend/ToastMessage.h"
#include "platform/app/WebPage.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "services/CustomAnalytics.h"

namespace tf {

namespace {

const Asset<ui::Sprite>* picture(const std::vector<Asset<ui::Sprite>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void showPicture(const Ref<ui::Image>& image, const Asset<ui::Sprite>* sprite) {
  if (ui::Image* img = image.get(); img && sprite) img->sprite = *sprite;
}

// The lowest avatar index wraps to this one, whatever the number of pictures.
constexpr int kLastAvatar = 4;

}  // namespace

void MainMenuManager::showProfileAvatar() {
  showPicture(DeafultAvatarImage, picture(AvatarProfileImage, menukeys::getInt(runtime(), menukeys::kAvatarCount)));
}

void MainMenuManager::pickAvatar(int index) {
  AvatarCount = index;
  menukeys::setInt(runtime(), menukeys::kAvatarCount, index);
  showPicture(SelectAvataerImages, picture(AvatarSelectionImage, index));
  showProfileAvatar();
}

void MainMenuManager::NextAvatar() {
  const int last = static_cast<int>(AvatarProfileImage.size()) - 1;
  pickAvatar(AvatarCount + 1 > last ? 0 : AvatarCount + 1);
}

void MainMenuManager::PreviousAvatar() { pickAvatar(AvatarCount - 1 < 0 ? kLastAvatar : AvatarCount - 1); }

void MainMenuManager::SelectAvatar(int AvatarCounter) {
  menukeys::setInt(runtime(), menukeys::kAvatarCount, AvatarCounter);
  AvatarCount = AvatarCounter;
  showProfileAvatar();
}

void MainMenuManager::SelectPlayerName() {
  ui::InputField* field = EnterPlayerName.get();
  const std::string name = field ? field->text : std::string();
  if (name.empty()) {
    log(".." + (field ? field->object().path() : std::string()));
    ToastMessage::ShowMessage(runtime(), "Input Field is Empty Please Write Your Name First",
                              ToastMessage::Position::Middle, ToastMessage::Time::twoSecond);
    return;
  }
  menukeys::setString(runtime(), menukeys::kPlayerName, name);
  log(name);
  if (ui::Text* t = PlayerName.get()) t->text = name;
  state = State::MainMenu;
  UpdateUi();
  if (menukeys::getInt(runtime(), menukeys::kSplash) == 0) {
    menukeys::setInt(runtime(), menukeys::kSplash, 1);
    invoke("DailyReward", 1);
  }
}

void MainMenuManager::selectProfileAt(const std::string& path) {
  Object* holder = path.empty() ? nullptr : scene().find(path);
  SelectProfile(holder ? holder->getComponentInChildren<Animator>(true) : nullptr);
}

void MainMenuManager::SelectProfile(Animator* Anim) {
  // The slider shares the avatar chooser's counter, so its direction follows the avatar
  // last chosen in this run.
  if (AvatarCount != 0) {
    if (Anim) Anim->setInteger("SliderOut", 0);
    --AvatarCount;
  } else {
    if (Anim) Anim->setInteger("SliderOut", 1);
    ++AvatarCount;
  }
  NewAnim = Anim;
  UpdateUi();
}

void MainMenuManager::OnClaimPrize(int day) {
  showPanels({&RewardPannel}, {});
  DailyCalendar* calendar = RewardCalendar.get();
  const CalendarPrize* prize = calendar ? calendar->prize(day) : nullptr;
  if (!prize) return;
  // The unit names the balance: diamonds (the last day of the week) pay into "Diamonds",
  // every other prize into "Coins". Both are read at the moment of paying, so a balance
  // changed elsewhere in the meantime is added to, never overwritten.
  const char* balance = prize->unit == "Diamonds" ? menukeys::kDiamonds : menukeys::kCoins;
  const int total = menukeys::getInt(runtime(), balance) + prize->amount;
  menukeys::setInt(runtime(), balance, total);
  log("Claim" + std::to_string(total));
  showCoins();
  if (ui::Image* img = RewardImage.get()) img->sprite = prize->picture;
  if (ui::Text* t = RewardText.get())
    t->text = prize->amount > 0 ? "You got " + std::to_string(prize->amount) + " " + prize->unit + "!"
                                : "You got " + prize->unit + "!";
}

void MainMenuManager::openWebPage(const char* name) {
  CustomAnalytics::logLevelStarted(runtime(), "More ", "");
  tf::openWebPage(runtime(), name);
}

void MainMenuManager::SelectPrivacyPolicy() { openWebPage("privacyPolicy"); }
void MainMenuManager::SelectMoreApps() { openWebPage("moreApps"); }
void MainMenuManager::SelectRateUs() { openWebPage("rateUs"); }

void MainMenuManager::ButtonSFX() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("Button", true);
}

void MainMenuManager::ButtonBack() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("Back", true);
}

}  // namespace tf
