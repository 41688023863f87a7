// The review pictures: the contact sheet holds every frame of every sheet,
// and the storyboard writes each of its scenes.
#include "catalog.h"
#include "contact_sheet.h"
#include "storyboard.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ReviewTools, ContactSheetHasRoomForEveryFrame) {
  const QImage sheet = artgen::MakeContactSheet();
  ASSERT_FALSE(sheet.isNull());
  long frameArea = 0;
  for (const auto& s : artgen::Catalog()) frameArea += static_cast<long>(s.width) * s.height();
  EXPECT_GE(static_cast<long>(sheet.width()) * sheet.height(), frameArea);
  const QImage one = artgen::MakeContactSheet({"BALL"}, 2);
  EXPECT_LT(one.height(), sheet.height());
}

TEST(ReviewTools, StoryboardWritesItsScenes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(artgen::WriteStoryboard(dir.path().toStdString()), 0);
  const QStringList scenes = QDir(dir.path()).entryList({"*.png"}, QDir::Files);
  EXPECT_GE(scenes.size(), 5);
  for (const QString& f : scenes) EXPECT_FALSE(QImage(dir.filePath(f)).isNull()) << f.toStdString();
}
