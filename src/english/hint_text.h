// The English edition's hint text: today's date with the names of the month
// and the weekday, and today's event count.
#pragma once

#include <string>

namespace zel {

struct TEventRec;

// The hint text for a day and today's event count, with its separator (the
// text scrolls round).
std::string BuildHintText(const TEventRec& now, int eventsToday);

}  // namespace zel
