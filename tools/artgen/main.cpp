// artgen: draws every picture of Linkwise.
//   artgen --out DIR [NAME...]       write DIR/NAME.bmp (all names when none given)
//   artgen --contact-sheet FILE.png  every sheet, frame by frame, for review
//   artgen --storyboard DIR          composed scenes at the scene's positions
//   artgen --png DIR [NAME...]       the pictures as PNG files, for a quick look
//   artgen --stats                   colours each picture uses
#include "bmp_rle8.h"
#include "catalog.h"
#include "contact_sheet.h"
#include "render.h"
#include "storyboard.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: artgen --out DIR [NAME...]\n"
               "       artgen --contact-sheet FILE.png [--zoom N] [NAME...]\n"
               "       artgen --storyboard DIR\n"
               "       artgen --png DIR [NAME...]\n"
               "       artgen --stats\n");
  return 2;
}

int WriteAll(const std::string& dir, std::vector<std::string> names, bool png) {
  if (names.empty())
    for (const auto& s : artgen::Catalog()) names.push_back(s.name);
  for (const std::string& n : names) {
    const artgen::PictureInfo* info = artgen::FindPicture(n);
    if (!info) {
      std::fprintf(stderr, "artgen: no picture named %s\n", n.c_str());
      return 1;
    }
    if (png) {
      if (!artgen::RenderPicture(*info).save(QString::fromStdString(dir + "/" + n + ".png"), "PNG")) return 1;
    } else {
      artgen::WriteFile(dir + "/" + n + ".bmp", artgen::RenderBmp(*info));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--stats") {
    for (const auto& s : artgen::Catalog()) {
      const artgen::PictureStats st = artgen::Stats(s);
      std::printf("%-8s %4dx%-5d %3d colours, %d pixels off the palette\n", s.name.c_str(), s.width, s.height(),
                  st.colours, st.approximated);
    }
    return 0;
  }
  if (args.size() < 2) return Usage();
  try {
    if (args[0] == "--out") return WriteAll(args[1], {args.begin() + 2, args.end()}, false);
    if (args[0] == "--png") return WriteAll(args[1], {args.begin() + 2, args.end()}, true);
    if (args[0] == "--contact-sheet") {
      // Optional: --zoom N and names, for a closer look at a few sheets.
      std::vector<std::string> names;
      int zoom = 1;
      for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--zoom" && i + 1 < args.size())
          zoom = std::stoi(args[++i]);
        else
          names.push_back(args[i]);
      }
      return artgen::MakeContactSheet(names, zoom).save(QString::fromStdString(args[1]), "PNG") ? 0 : 1;
    }
    if (args[0] == "--storyboard" && args.size() == 2) return artgen::WriteStoryboard(args[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return Usage();
}
