// The portable part of the one application object: the event store, the
// ticker's state, the clock format, the request flags, the settings records
// and the two seams it reaches the world through. The Windows program's
// application object holds one and adds its window handles and GDI objects.
#pragma once

#include <atomic>
#include <string>

#include "core/paths.h"
#include "core/settings_records.h"
#include "events/event_record.h"
#include "events/event_store.h"
#include "events/exchange.h"
#include "seam/os_seam.h"
#include "seam/window_side.h"
#include "toolkit/edition.h"

namespace zel {

struct AppCore {
  AppCore(zel::Edition edition, OsSeam& os, WindowSide& windows)
      : Edition(edition), Os(os), Windows(windows) {}

  const zel::Edition Edition;
  OsSeam& Os;
  WindowSide& Windows;

  TPaths Paths;

  // The event table, the history, their lock, the dialog's event, and the
  // current minute with today's count.
  TEventStore Store;
  // The current minute and today's count as the windows show them.
  TToday Today() const { return Store.Today(); }

  std::string ClockFormat;

  // The last minute the ticker scanned; none before its first scan.
  bool Scanned = false;
  TEventRec LastScan{};
  // The ticker's last save failed, and that was reported: the next failures
  // stay quiet until a save succeeds again.
  bool SaveFailureShown = false;

  // Requests the windows leave for the ticker. Each is cleared before its
  // work runs, so a request made meanwhile is not lost.
  std::atomic<bool> Quitting{false};
  std::atomic<bool> EditorDeleteRequest{false};
  std::atomic<bool> PurgeRequest{false};
  std::atomic<bool> RebootRequested{false};
  std::atomic<bool> PowerOffRequested{false};
  std::atomic<bool> ExchangeRequest{false};
  std::atomic<bool> SoundPurgeRequest{false};
  // The uninstaller is deleting the user data: the table and history were
  // dropped from memory with it, and the exit writes them back only when
  // they changed since.
  std::atomic<bool> UserDataRemoved{false};
  // The work file could not be read at start: the table in memory is not
  // the one a calendar sync last saw.
  std::atomic<bool> WorkLoadDamaged{false};
  // The exchange asked for; written before ExchangeRequest is raised.
  // (under the table lock).
  TExchangeRequest Exchange;

  // The settings records (vell.tun, vellsys.tun).
  TTuning Tuning{};
  TSysTuning SysTuning{};
  bool TwelveHour() const { return Tuning.TwelveHour != 0; }
  // The clock bar's last known position, kept by the main window as it
  // moves; SaveSysTuning stores it (the window may be gone by then).
  std::int32_t LastBarLeft = 0, LastBarTop = 0;
};

}  // namespace zel
