// The credits box of the title screen: its size, text and look.
#pragma once

namespace lw {

class Memo;

void SetUpCredits(Memo* credits);

}  // namespace lw
