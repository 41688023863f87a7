#include "scrn/settings_values.h"

namespace lw {

int16_t changeMinutes = kDefaultChangeMinutes;
int16_t pudgettBadness = kDefaultPudgettBadness;
int16_t soundFlag = kDefaultSoundFlag;
std::string tipPath = kDefaultTipPath;

}  // namespace lw
