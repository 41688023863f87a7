#include "scrn/settings_values.h"

namespace lw {

Settings settings;

}  // namespace lw
