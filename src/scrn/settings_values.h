// The program-wide settings values, read once at start and shared by the
// saver window and the settings dialog.
#pragma once
#include <cstdint>
#include <string>

namespace lw {

extern int16_t changeMinutes;   // minutes between tip changes
extern int16_t pudgettBadness;  // how badly the golfer plays
extern int16_t soundFlag;       // 1 = sound cues on, anything else off
extern std::string tipPath;     // prefix of the tip and cue file names, at most 255 characters

// The defaults that apply when the settings file does not say otherwise.
inline constexpr int16_t kDefaultChangeMinutes = 2;
inline constexpr int16_t kDefaultPudgettBadness = 50;
inline constexpr int16_t kDefaultSoundFlag = 1;
inline constexpr const char* kDefaultTipPath = "c:\\parvista\\";

}  // namespace lw
