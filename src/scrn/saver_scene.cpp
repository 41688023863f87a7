#include "scrn/saver_scene.h"

#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/runtime.h"
#include "scene/sheets.h"
#include "scrn/image_view.h"
#include "scrn/resource_pictures.h"
#include "scrn/scaling.h"
#include "scrn/settings_values.h"
#include "scrn/tip_memos.h"
#include "sound/cue_player.h"
#include "sprite/compositor.h"
#include "sprite/iris.h"
#include "sprite/resource_bitmap.h"
#include "sprite/scene_sprites.h"

namespace lw {
namespace {

// How long each iris step stays on the screen: 81 steps take about 1.4 s.
constexpr std::chrono::milliseconds kIrisStepTime{16};

std::optional<uint32_t>& TestSeed() {
  static std::optional<uint32_t> seed;
  return seed;
}

QImage Wrap(gfx::Bitmap& b) {
  return QImage(reinterpret_cast<uchar*>(b.Pixels().Pixels()), b.Width(), b.Height(),
                b.Width() * 4, QImage::Format_RGB32);
}

}  // namespace

SaverScene::SaverScene(Parts parts) : parts_(parts), scene_(*this) {
  // The course picture of the window's design.
  EnsureBitmapResources();
  stage_.imgGolfGreen.Assign(*LoadResourceBitmap("COURSE"));
  courseImage_ = Wrap(stage_.imgGolfGreen);
}

SaverScene::~SaverScene() = default;

void SaverScene::SetSeedForTesting(std::optional<uint32_t> seed) { TestSeed() = seed; }

void SaverScene::LoadFirstTip() {
  if (TestSeed()) {
    GlobalRandom().SetSeed(*TestSeed());
  } else {
    Randomize();
  }
  LoadTip(static_cast<int16_t>(lw::Random(kTipCount)));
  tipClock_ = TipClock(changeMinutes);
  runTime_.start();
  tipClock_.Start(0);
}

void SaverScene::CopyBackground() { lw::CopyBackground(stage_); }

void SaverScene::PrepareScene() {
  pudgettBadness = 50;  // whatever the settings say, the scene plays with 50
  scene_.soundFlag = soundFlag;
  scene_.Activate();
}

void SaverScene::CreateSprites() {
  // A new activation builds a new set; the old one goes first.
  ReleaseSprites();
  CreateSceneSprites(stage_);
  spritesAlive_ = true;
}

void SaverScene::ReleaseSprites() {
  spritesAlive_ = false;
  ReleaseSceneSprites(stage_);
}

void SaverScene::Tick() {
  if (spritesAlive_) scene_.tmrTickTimer();
}

void SaverScene::Notify() {
  if (spritesAlive_) scene_.MediaPlayer1Notify();
}

int32_t SaverScene::Random(int32_t n) { return lw::Random(n); }

void SaverScene::PlayCue(std::string_view name) { parts_.MediaPlayer1->PlayCue(name); }

void SaverScene::ReplaceSprite(SpriteId id, std::string_view resource) {
  if (resource.empty()) return;
  // The timer stays off while the old sprite is gone and the new one is built.
  parts_.tmrTick->stop();
  stage_.Sprite(id).reset();
  stage_.Sprite(id) = TSprite::CreateFromResource(resource);
  parts_.tmrTick->start();
}

void SaverScene::SetGolferSheet(int16_t sheet) { ReplaceSprite(SpriteId::sprGolfer, GolferSheetName(sheet)); }

void SaverScene::SetFindSheet(int16_t kind) { ReplaceSprite(SpriteId::sprFind, FindSheetName(kind)); }

uint32_t SaverScene::BackgroundPixel(int x, int y) { return stage_.imgBack.GetCanvas().Pixel(x, y); }

void SaverScene::RestoreBackground() { lw::RestoreBackground(stage_); }

void SaverScene::DrawScene() { lw::DrawScene(stage_, scene_.State()); }

void SaverScene::ShowScene() {
  lw::ShowScene(stage_);
  parts_.imgGolfGreen->update();
}

void SaverScene::Present() {
  parts_.imgGolfGreen->repaint();
  if (wipeStepShown) wipeStepShown();  // a daemon's window shows the step too
  // No event loop runs here: no tick and no input watch during a wipe.
  std::this_thread::sleep_for(kIrisStepTime);
}

void SaverScene::IrisClose() { lw::IrisClose(stage_, scene_.State(), [this] { Present(); }); }

void SaverScene::IrisOpen() { lw::IrisOpen(stage_, [this] { Present(); }); }

bool SaverScene::TipChangeDue() { return runTime_.isValid() && tipClock_.Due(runTime_.elapsed()); }

void SaverScene::LoadTip(int16_t tip) { LoadTipIntoMemos(tipPath, tip, parts_.TipTitle, parts_.TipText); }

}  // namespace lw
