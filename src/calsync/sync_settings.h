// Where and how often the program syncs: the collection's address, the
// user and the minutes between passes, in a small text file beside the work
// file, saved in one step. The password is never here: the Win32 layer keeps
// it in the system's credential store.
#pragma once

#include <string>

#include "seam/os_seam.h"
#include "toolkit/whole_file.h"

namespace zel {

inline constexpr int kSyncIntervals[] = {5, 10, 15, 30, 60};  // minutes the user may pick
inline constexpr int kDefaultSyncInterval = 15;

struct TSyncSettings {
  std::string Url;   // empty: the program does not sync
  std::string User;  // UTF-8
  int IntervalMinutes = kDefaultSyncInterval;
  bool operator==(const TSyncSettings&) const = default;
};

enum class SyncSettingsLoad { Missing, Loaded, Damaged };

// A damaged file is kept aside (its name and .bad) and gives the defaults;
// `aside` tells where the copy went and whether it failed.
SyncSettingsLoad LoadSyncSettings(OsSeam& os, const std::string& path, TSyncSettings& out,
                                  AsideResult* aside = nullptr);
// True on failure; the old file is then untouched.
bool SaveSyncSettings(OsSeam& os, const std::string& path, const TSyncSettings& settings);

std::string SyncSettingsText(const TSyncSettings& settings);
// False when the text is not a whole settings file.
bool ParseSyncSettings(const std::string& text, TSyncSettings& out);

// The settings file of a work file: in its folder, named caldav.txt.
std::string SyncSettingsPath(const std::string& workFile);

}  // namespace zel
