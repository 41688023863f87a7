// The dialog's button icons, drawn at run time: a green tick for OK, a red
// cross for Cancel and a golf ball for Test.
#pragma once
#include "win/win32.h"

namespace lw::win {

enum class ButtonIcon { Ok, Cancel, Test };
// A new icon `size` pixels square; the caller destroys it.
HICON MakeButtonIcon(ButtonIcon which, int size);

}  // namespace lw::win
