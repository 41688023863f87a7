#include "sprite/compositor.h"

#include <gtest/gtest.h>

#include <memory>


namespace lw {
namespace {

using gfx::Bitmap;
constexpr uint32_t kCourse = 0x208020, kKey = 0xFF00FF;

// A sprite of one solid colour (with a key-coloured top-left corner pixel so
// the key is magenta), w x h.
std::unique_ptr<TSprite> Solid(int w, int h, uint32_t colour) {
  auto b = std::make_unique<Bitmap>(w, h);
  b->Pixels().Fill(colour);
  b->Pixels().Set(0, 0, kKey);
  return TSprite::CreateFromBitmap(std::move(b));
}

std::unique_ptr<Stage> CourseStage() {
  auto s = std::make_unique<Stage>();
  gfx::Surface course(Stage::kWidth, Stage::kHeight);
  for (int y = 0; y < Stage::kHeight; ++y)
    for (int x = 0; x < Stage::kWidth; ++x) course.Set(x, y, kCourse + (x & 15));
  s->imgBack = gfx::RunSurface(course);
  return s;
}

TEST(CompositorTest, RestoreAndShowCopyTheWholePicture) {
  auto s = CourseStage();
  s->imgWork.Pixels().Fill(0x123456);
  RestoreBackground(*s);
  EXPECT_EQ(s->imgWork.Pixels(), s->imgBack.ToSurface());
  s->imgWork.Pixels().Set(5, 5, 0xABCDEF);
  ShowScene(*s);
  EXPECT_EQ(s->imgGolfGreen.Pixels(), s->imgWork.Pixels());
  EXPECT_EQ(s->imgGolfGreen.GetCanvas().Pixel(5, 5), 0x00EFCDABu);
}

TEST(CompositorTest, DrawSceneDrawsItsListInOrderOverTheWorkImage) {
  auto s = CourseStage();
  // Flag group and ball overlap at (100, 100); the ball is nearer, so it is drawn on top.
  s->Sprite(SpriteId::sprFlag) = Solid(10, 10, 0xFF0000);
  s->Sprite(SpriteId::sprBall) = Solid(10, 26 * 5, 0xFFFFFF);
  SceneState scene;
  scene.nessieX = -150, scene.periscopeX = -50, scene.gatorX = -140, scene.divotX = -50;
  scene.flagX = 95, scene.flagY = 95, scene.cupY = 100;
  scene.ballX = 98.4f, scene.ballY = 98.6f;  // b = 109 > c = 100
  scene.golferY = 482;
  RestoreBackground(*s);
  const DrawList& list = DrawScene(*s, scene);
  DrawList expected;
  BuildDrawList(scene, expected);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(s->imgWork.Pixels().At(100, 100), 0xFFFFFFu);  // the ball over the flag
  EXPECT_EQ(s->imgWork.Pixels().At(96, 96), 0xFF0000u);    // flag only
  EXPECT_EQ(s->imgWork.Pixels().At(95, 95), kCourse + (95 & 15));  // the flag's key pixel
  EXPECT_EQ(s->imgWork.Pixels().At(98, 99), 0xFFFFFFu);    // the ball frame 0 (its key is in row 0 only)
  EXPECT_EQ(s->imgGolfGreen.Pixels().At(100, 100), 0u);    // not shown yet
}

TEST(CompositorTest, MissingSpritesAreSkipped) {
  auto s = CourseStage();
  RestoreBackground(*s);
  SceneState scene;
  EXPECT_FALSE(DrawScene(*s, scene).empty());
  EXPECT_EQ(s->imgWork.Pixels(), s->imgBack.ToSurface());
}

}  // namespace
}  // namespace lw
