// The golfer's numbered sheets and the find sheets, by resource name.
#pragma once
#include <cstdint>
#include <string_view>

namespace lw {

// Sheets 1..11: HWALK, PUTT, DRIVE, DROPBAG, TAKE, DANCE, HSIGHT, PIPES,
// STOMP, FISH, BONE. Empty for any other number.
constexpr std::string_view GolferSheetName(int16_t sheet) {
  constexpr std::string_view kNames[] = {"",     "HWALK",  "PUTT",  "DRIVE", "DROPBAG", "TAKE",
                                         "DANCE", "HSIGHT", "PIPES", "STOMP", "FISH",    "BONE"};
  return sheet >= 1 && sheet <= 11 ? kNames[sheet] : std::string_view{};
}

// Find kinds 1..4: CHINA, MINER, OIL, BONE. Empty for any other kind.
constexpr std::string_view FindSheetName(int16_t kind) {
  constexpr std::string_view kNames[] = {"", "CHINA", "MINER", "OIL", "BONE"};
  return kind >= 1 && kind <= 4 ? kNames[kind] : std::string_view{};
}

// The sheets the window's activation creates for the golfer and the find.
constexpr int16_t kFirstGolferSheet = 1;
constexpr int16_t kFirstFindSheet = 3;

}  // namespace lw
