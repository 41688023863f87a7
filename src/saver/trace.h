// The JSON-lines trace: a header, then one line per tick with its events,
// the whole scene state, the draw list and the generator state.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scene/draw_list.h"
#include "scene/scene_state.h"

namespace lw {

struct HeaderInfo {
  uint32_t seed = 0;
  int16_t sound = 1;
  int16_t changeMinutes = 2;
  int16_t tip = 0;
  std::vector<std::pair<std::string, int64_t>> cueTicks;
  uint32_t rng = 0;
};

struct TickInfo {
  int64_t n = 0;
  const std::vector<std::string>* events = nullptr;  // JSON objects
  const SceneState* state = nullptr;
  int16_t golferSheet = 0, findSheet = 0;
  const DrawList* draw = nullptr;  // null: nothing drawn
  uint32_t rng = 0;
};

std::string HeaderLine(const HeaderInfo& h);
// The event of an error reported during the tick: {"error":"<text>"}.
std::string ErrorEvent(std::string_view text);
std::string TickLine(const TickInfo& t);
// The state object alone: every variable under its name, then the two sheets.
std::string StateJson(const SceneState& s, int16_t golferSheet, int16_t findSheet);

}  // namespace lw
