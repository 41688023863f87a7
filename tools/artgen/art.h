// The drawing routines, one per picture or family of pictures.
#pragma once

#include "catalog.h"

#include <QImage>

namespace artgen {

// These routines share one signature so that a catalogue entry can hold any of them in its draw
// pointer. Catalog pairs each with a name, a frame size and a frame count, and the PictureInfo
// argument carries that layout in. A new picture needs both a declaration here and an entry there.
QImage DrawHWalk(const PictureInfo& info);
QImage DrawDropBag(const PictureInfo& info);
QImage DrawTake(const PictureInfo& info);
QImage DrawDrive(const PictureInfo& info);
QImage DrawPutt(const PictureInfo& info);
QImage DrawSight(const PictureInfo& info);
QImage DrawPipes(const PictureInfo& info);
QImage DrawStomp(const PictureInfo& info);
QImage DrawFish(const PictureInfo& info);
QImage DrawDance(const PictureInfo& info);
QImage DrawBone(const PictureInfo& info);
// Fills the BAG entry; the plain DrawBag paints onto a painter it is given instead.
QImage DrawBagSprite(const PictureInfo& info);
QImage DrawBall(const PictureInfo& info);
QImage DrawDivot(const PictureInfo& info);
QImage DrawFlag(const PictureInfo& info);
QImage DrawStuff(const PictureInfo& info);
QImage DrawCatch(const PictureInfo& info);
QImage DrawNessie(const PictureInfo& info);
QImage DrawGator(const PictureInfo& info);
QImage DrawPeriscope(const PictureInfo& info);
QImage DrawGopher(const PictureInfo& info);
QImage DrawScreenBall(const PictureInfo& info);
QImage DrawShatter(const PictureInfo& info);
QImage DrawSand(const PictureInfo& info);
QImage DrawChina(const PictureInfo& info);
QImage DrawMiner(const PictureInfo& info);
QImage DrawOil(const PictureInfo& info);
// Catalogued, like the two below, as one whole frame with sprite false.
QImage DrawCourse(const PictureInfo& info);
QImage DrawTitle(const PictureInfo& info);
QImage DrawLogo(const PictureInfo& info);

}  // namespace artgen
