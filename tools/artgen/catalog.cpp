#include "catalog.h"

#include "art.h"

namespace artgen {

const std::vector<PictureInfo>& Catalog() {
  // Frame heights are what the scene draws with; widths are ours, chosen so
  // that each actor's parts land where the scene places them. TAKE runs on
  // past frame 14 while an item explodes in his hand, by as many frames as
  // the bang lasts, so it carries plenty of blackened frames.
  static const std::vector<PictureInfo> list = {
      {"BAG", 33, 55, 1, true, DrawBagSprite},
      {"BALL", 25, 26, 5, true, DrawBall},
      {"BONE", 85, 102, 6, true, DrawBone},
      {"CATCH", 40, 40, 7, true, DrawCatch},
      {"CHINA", 85, 102, 9, true, DrawChina},
      {"DANCE", 85, 102, 2, true, DrawDance},
      {"DIVOT", 60, 60, 2, true, DrawDivot},
      {"DRIVE", 85, 102, 20, true, DrawDrive},
      {"DROPBAG", 85, 102, 6, true, DrawDropBag},
      {"FISH", 185, 102, 15, true, DrawFish},
      {"FLAG", 60, 100, 1, true, DrawFlag},
      {"GATOR", 140, 75, 5, true, DrawGator},
      {"GOPHER", 50, 50, 7, true, DrawGopher},
      {"HSIGHT", 85, 102, 6, true, DrawSight},
      {"HWALK", 85, 102, 32, true, DrawHWalk},
      {"MINER", 85, 102, 6, true, DrawMiner},
      {"NESSIE", 150, 102, 4, true, DrawNessie},
      {"OIL", 85, 170, 3, true, DrawOil},
      {"PIPES", 85, 102, 2, true, DrawPipes},
      {"PSCOPE", 50, 50, 6, true, DrawPeriscope},
      {"PUTT", 85, 102, 26, true, DrawPutt},
      {"SAND", 165, 115, 18, true, DrawSand},
      {"SBALL", 70, 70, 6, true, DrawScreenBall},
      {"SHATTER", 210, 170, 1, true, DrawShatter},
      {"STOMP", 85, 102, 5, true, DrawStomp},
      {"STUFF", 85, 102, 17, true, DrawStuff},
      {"TAKE", 85, 102, 100, true, DrawTake},
      {"COURSE", 640, 480, 1, false, DrawCourse},
      {"TITLE", 640, 480, 1, false, DrawTitle},
      {"LOGO", 160, 100, 1, false, DrawLogo},
  };
  return list;
}

const PictureInfo* FindPicture(const std::string& name) {
  for (const PictureInfo& s : Catalog())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace artgen
