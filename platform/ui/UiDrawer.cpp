#include "platform/ui/UiDrawer.h"

#include <imgui.h>

#include <string>

#include "platform/core/Runtime.h"
#include "platform/ui/ImGuiGles.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiTree.h"

namespace tf::ui {

struct UiDrawer::State {
  ImGuiContext* context = nullptr;
  ImFont* font = nullptr;
  std::unique_ptr<ImGuiGles> gl = std::make_unique<ImGuiGles>();
  bool glReady = false;
  bool glFailed = false;
  double lastTime = 0;
  bool prepared = false;  // this frame's draw data is laid out
  UiTreeBuffers tree;
};

UiDrawer::UiDrawer(Runtime& runtime) : state_(std::make_unique<State>()), runtime_(runtime) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  state_->context = ImGui::CreateContext();
  ImGui::SetCurrentContext(state_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the UI is saved between runs
  io.LogFilename = nullptr;
  std::string source;
  state_->font = loadUiFont(*io.Fonts, source);
  if (!io.Fonts->Build()) runtime_.log().write("UI: the font atlas could not be built");
  runtime_.log().write("UI: text in " + source);
  ImGui::SetCurrentContext(previous);
}

UiDrawer::~UiDrawer() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(state_->context);
  state_->gl.reset();  // GL objects go before the ImGui context whose atlas they hold
  ImGui::DestroyContext(state_->context);
  if (previous != state_->context) ImGui::SetCurrentContext(previous);
}

uint64_t UiDrawer::prepare(int widthPx, int heightPx) {
  state_->prepared = false;
  Scene* scene = runtime_.scene();
  if (!scene || widthPx <= 0 || heightPx <= 0 || state_->glFailed) return 0;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(state_->context);
  ImGuiIO& io = ImGui::GetIO();
  if (!state_->glReady) {
    std::string error;
    if (!state_->gl->init(*io.Fonts, error)) {
      runtime_.log().write("UI: cannot draw: " + error);
      state_->glFailed = true;
      ImGui::SetCurrentContext(previous);
      return 0;
    }
    state_->glReady = true;
  }
  // Lay out on the picture actually drawn, which may differ from the window.
  if (UiScreen* screen = runtime_.service<UiScreen>()) screen->sizePx = Vec2(widthPx, heightPx);
  double now = runtime_.time().unscaledTime;
  io.DisplaySize = ImVec2(static_cast<float>(widthPx), static_cast<float>(heightPx));
  io.DeltaTime = now > state_->lastTime ? static_cast<float>(now - state_->lastTime) : 1.f / 60;
  state_->lastTime = now;
  ImGui::NewFrame();
  PaintContext ctx;
  ctx.list = ImGui::GetBackgroundDrawList();
  ctx.font = state_->font;
  ctx.time = now;
  ctx.texture = [this](const std::shared_ptr<Sprite>& s) { return state_->gl->texture(s); };
  paintUi(collectUiElements(*scene, state_->tree), ctx);
  ImGui::Render();
  state_->prepared = true;
  uint64_t fingerprint = drawDataFingerprint(*ImGui::GetDrawData());
  ImGui::SetCurrentContext(previous);
  return fingerprint;
}

void UiDrawer::draw(int widthPx, int heightPx) {
  if (!state_->prepared) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(state_->context);
  state_->gl->render(*ImGui::GetDrawData(), widthPx, heightPx);
  state_->gl->dropUnusedTextures();
  ImGui::SetCurrentContext(previous);
}

}  // namespace tf::ui
