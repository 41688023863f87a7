// The eight cue sounds, each synthesised from fixed seeds.
#pragma once
#include <string_view>

#include "dsp.h"

namespace sfx {

Buffer MakeKaboom();
Buffer MakeSwish();
Buffer MakeSplash();
Buffer MakePlop();
Buffer MakePipe();
Buffer MakeSub();
Buffer MakeBonk();
Buffer MakeGlass();

struct Cue {
  std::string_view name;
  Buffer (*make)();
};
inline constexpr Cue kCues[] = {
    {"KABOOM", MakeKaboom}, {"SWISH", MakeSwish}, {"SPLASH2", MakeSplash}, {"PLOP", MakePlop},
    {"PIPE", MakePipe},     {"SUB", MakeSub},     {"BONK", MakeBonk},      {"GLASS", MakeGlass},
};

}  // namespace sfx
