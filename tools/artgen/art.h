// The drawing routines, one per picture or family of pictures.
#pragma once

#include "catalog.h"

#include <QImage>

namespace artgen {

QImage DrawHWalk(const PictureSpec& spec);
QImage DrawDropBag(const PictureSpec& spec);
QImage DrawTake(const PictureSpec& spec);
QImage DrawDrive(const PictureSpec& spec);
QImage DrawPutt(const PictureSpec& spec);
QImage DrawSight(const PictureSpec& spec);
QImage DrawPipes(const PictureSpec& spec);
QImage DrawStomp(const PictureSpec& spec);
QImage DrawFish(const PictureSpec& spec);
QImage DrawDance(const PictureSpec& spec);
QImage DrawBone(const PictureSpec& spec);
QImage DrawBagSprite(const PictureSpec& spec);
QImage DrawBall(const PictureSpec& spec);
QImage DrawDivot(const PictureSpec& spec);
QImage DrawFlag(const PictureSpec& spec);
QImage DrawStuff(const PictureSpec& spec);
QImage DrawCatch(const PictureSpec& spec);
QImage DrawNessie(const PictureSpec& spec);
QImage DrawGator(const PictureSpec& spec);
QImage DrawPeriscope(const PictureSpec& spec);
QImage DrawGopher(const PictureSpec& spec);
QImage DrawScreenBall(const PictureSpec& spec);
QImage DrawShatter(const PictureSpec& spec);
QImage DrawSand(const PictureSpec& spec);
QImage DrawChina(const PictureSpec& spec);
QImage DrawMiner(const PictureSpec& spec);
QImage DrawOil(const PictureSpec& spec);
QImage DrawCourse(const PictureSpec& spec);
QImage DrawTitle(const PictureSpec& spec);
QImage DrawLogo(const PictureSpec& spec);

}  // namespace artgen
