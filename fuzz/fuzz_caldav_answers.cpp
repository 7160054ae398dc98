// What a CalDAV server hands the sync: a multistatus answer (its elements
// as an XML reader reports them), a calendar object, and the sync state
// file. None fails unsafely; an object that maps is sent back and read
// again alike; a state that parses is written back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calsync/calendar_object.h"
#include "calsync/multistatus.h"
#include "calsync/sync_state.h"
#include "events/calendar.h"

namespace {

bool FixedClock(std::int64_t utc, std::int64_t& local) {
  local = utc + 180;
  return true;
}

// Elements from the bytes: '<' starts one (its name up to the next byte
// below 'a', "x:" names another namespace), '>' ends one, the rest is text.
void FeedMultistatus(std::string_view in) {
  zel::MultistatusReader r(zel::Edition::Russian);
  std::size_t i = 0;
  while (i < in.size()) {
    const char c = in[i++];
    if (c == '>') {
      r.End();
    } else if (c == '<') {
      std::size_t start = i;
      while (i < in.size() && ((in[i] >= 'a' && in[i] <= 'z') || in[i] == '-' || in[i] == ':')) ++i;
      std::string_view name = in.substr(start, i - start);
      const bool other = name.substr(0, 2) == "x:";
      r.Start(other ? "urn:x" : "DAV:", other ? name.substr(2) : name);
    } else {
      std::size_t start = i - 1;
      while (i < in.size() && in[i] != '<' && in[i] != '>') ++i;
      r.Text(in.substr(start, i - start));
    }
  }
  zel::TDavListing l;
  if (r.Finish(l).empty() && l.Members.size() > zel::kMaxMembers) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  FeedMultistatus(in);

  for (zel::Edition edition : {zel::Edition::Russian, zel::Edition::English}) {
    const zel::TObjectReading read = zel::ReadCalendarObject(edition, in, FixedClock);
    if (!read.Maps) continue;
    zel::TEventRec e = read.Event;
    e.Slot = 1;
    zel::TEventRec from{};
    zel::ResetEvent(from);
    zel::SetDateTime(from, 2026, 12, 13, 10, 7);
    const std::string again = zel::CalendarObjectOf(edition, e, "u", from, "20261213T100000Z");
    const zel::TObjectReading back = zel::ReadCalendarObject(edition, again, FixedClock);
    if (!back.Maps || zel::RecordDigest(back.Event) != zel::RecordDigest(e)) std::abort();
  }

  zel::TSyncState state;
  const std::string text(in);
  if (zel::ParseSyncState(text, state)) {
    zel::TSyncState again;
    if (!zel::ParseSyncState(zel::SyncStateText(state), again) ||
        zel::SyncStateText(again) != zel::SyncStateText(state))
      std::abort();
  }
  return 0;
}
