// Any format_clock_panel.txt and any minute: the first line becomes the
// format, saving it writes exactly that text and loading it again gives it
// back; expanding it at any minute and count reads nothing out of bounds,
// copies plain text as it is, and stops at a "%" that ends the format.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "mainwin/clock_format.h"
#include "fuzz_app.h"

using zel::fuzz::Check;

namespace {

constexpr std::size_t kSettingsBytes = 12;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsBytes) return 0;
  const zel::Edition ed = data[0] & 1 ? zel::Edition::English : zel::Edition::Russian;
  const bool present = !(data[0] & 2);

  zel::fuzz::MemoryFiles& os = zel::fuzz::Memory();
  zel::AppCore* const app = &zel::fuzz::FreshApp(ed);
  app->Tuning.TwelveHour = data[1] & 1;
  // Any field values, not only a valid minute: the expansion must not care.
  zel::TEventRec now{};
  std::memcpy(&now.Year, data + 2, sizeof now.Year);
  now.Month = data[4];
  now.Day = data[5];
  now.Hour = data[6];
  now.Minute = data[7];
  app->Store.SetNow(now);
  std::int32_t count;
  std::memcpy(&count, data + 8, sizeof count);
  app->Store.SetEventsToday(count);

  const std::string file(reinterpret_cast<const char*>(data + kSettingsBytes),
                         size - kSettingsBytes);
  const std::string& path = app->Paths.ClockFormatFile;
  if (present) os.Files[path] = file;
  zel::LoadClockFormat(*app);
  const std::string format = app->ClockFormat;
  if (present)
    Check(format == file.substr(0, file.find_first_of("\r\n")));
  else
    Check(format == zel::kDefaultClockFormat);

  // The settings window saves it: the text alone, no line end.
  Check(!zel::SaveClockFormat(*app, format));
  Check(os.Boxes == 0 && os.Files[path] == format);
  app->ClockFormat.clear();
  zel::LoadClockFormat(*app);
  Check(app->ClockFormat == format);

  const std::string shown = zel::FormatClock(*app, format);
  // Text before the first "%" is plain text, and the rest expands alone.
  const std::size_t percent = format.find('%');
  if (percent == std::string::npos) {
    Check(shown == format);
  } else {
    Check(shown == format.substr(0, percent) + zel::FormatClock(*app, format.substr(percent)));
  }
  // A "%" at the end shows nothing of itself.
  Check(zel::FormatClock(*app, format + "%") == shown);
  return 0;
}
