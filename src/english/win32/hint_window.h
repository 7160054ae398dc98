// The English edition's hint window MyHintWindow: a strip beside the clock
// bar with today's date and event count (english/hint_text.h), scrolling
// while the mouse rests on the bar.
#pragma once

namespace zel {

struct TApp;

// Opens the hint unless one is open or actions are off.
void OpenHint(TApp& app);

}  // namespace zel
