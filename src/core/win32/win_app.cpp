/*
 * Holds the single application object and drives the program's life on the main thread. InitApp
 * builds the GDI objects, the data folders, the current time, the popup menu, the icons and the
 * stored settings before the windows, and then starts the ticker. RunMessageLoop dispatches from
 * then on. RequestQuit marks the core as quitting and wakes the ticker, and ShutDownApp is the
 * single teardown: it saves, frees the handles and ends the process. The menu switches write their
 * setting bytes through atomic_ref, because other threads use the same fields, and keep the popup
 * menu's check marks in step.
 */
#include "core/win32/win_app.h"

#include <windows.h>

#include "core/data_folders.h"
#include "core/tuning_files.h"
#include "core/win32/system_exit.h"
#include "core/win32/ticker_thread.h"
#include "events/calendar.h"
#include "events/work_file.h"
#include "toolkit/win32/key_offering.h"
#include "toolkit/codepage.h"
#include "toolkit/win32/win_text.h"

namespace zel {

// A function-local static: it is built on the first call and is the same object for the rest of
// the run.
TApp& App() {
  static TApp app;
  return app;
}

bool OnMainThread() { return GetCurrentThreadId() == App().MainThreadId; }

std::wstring Wide(const std::string& pageText) { return WideFromPage(kProgramEdition, pageText); }

// FinishWork runs only on the first request. A later call, once Quitting is set, only wakes the
// ticker again.
void RequestQuit(TApp& app) {
  if (app.Hooks.FinishWork && !app.Core.Quitting) app.Hooks.FinishWork(app);
  app.Core.Quitting = true;
  WakeTicker();
}

namespace {

struct MenuItem {
  TCommand Id;
  const wchar_t* Bitmap;
  bool NewColumn;
};
// Items 4 and 8 start a new column, which gives three columns of four. The order here is the order
// in which the items are appended.
const MenuItem kMenu[kMenuItems] = {
    {kCmdSoundsOff, L"MITEMMUTE", false},     {kCmdActionsOff, L"MITEMNOACT", false},
    {kCmdLockPosition, L"MITEMFIXATION", false}, {kCmdExit, L"MITEMTRACK", false},
    {kCmdNotebook, L"MITEMMASKS", true},      {kCmdEditorToday, L"MITEMSALE", false},
    {kCmdEditorAll, L"MITEMNOTEBOOK", false}, {kCmdSettings, L"MITEMTOOL", false},
    {kCmdFlash, L"MITEMFLASH", true},         {kCmdAddPerson, L"MITEMMASK", false},
    {kCmdAddOrg, L"MITEMFIRM", false},        {kCmdAddEvent, L"MITEMCLOCK", false},
};

HFONT CourierFont(int height) {
  // A negative height asks for that character height in logical units rather than the cell height.
  // Weight 800 is extra bold.
  return CreateFontW(-height, 0, 0, 0, 800, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_MODERN,
                     L"Courier New");
}

void Check(TApp& app, TCommand id, bool on) {
  CheckMenuItem(app.PopupMenu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

// Does nothing before the clock bar has a handle, so the switches can be applied during start-up.
void RepaintBar(TApp& app) {
  if (HWND main = app.Main.Handle) SendMessageW(main, WM_PAINT, 0, 0);
}

// Read through atomic_ref, because other threads read and write these bytes too.
bool Stored(std::uint8_t& field) { return std::atomic_ref<std::uint8_t>(field).load() != 0; }

}  // namespace

void BuildPopupMenu(TApp& app) {
  app.PopupMenu = CreatePopupMenu();
  for (int i = 0; i < kMenuItems; ++i) {
    // The bitmaps stay in MenuBitmaps for as long as the menu shows them; ShutDownApp frees both.
    app.MenuBitmaps[i].Reset(LoadBitmapW(app.Instance, kMenu[i].Bitmap));
    AppendMenuW(app.PopupMenu, MF_BITMAP | (kMenu[i].NewColumn ? MF_MENUBARBREAK : 0),
                kMenu[i].Id, reinterpret_cast<LPCWSTR>(app.MenuBitmaps[i].Get()));
  }
}

void CreateGdiObjects(TApp& app) {
  app.BackBrush.Reset(CreateSolidBrush(0xE1E1E1));
  app.RedBrush.Reset(CreateSolidBrush(0x0000D2));
  app.BlueBrush.Reset(CreateSolidBrush(0x6E0000));
  app.YellowBrush.Reset(CreateSolidBrush(0x96FFFF));
  app.LightBrush.Reset(CreateSolidBrush(0xF0FFFF));
  app.ListFont.Reset(CourierFont(14));
  app.BarFont.Reset(CourierFont(16));
}

void SetSoundsOff(TApp& app, bool on) {
  std::atomic_ref<std::uint8_t>(app.Core.Tuning.SoundsOff) = BoolByte(on);
  Check(app, kCmdSoundsOff, on);
  if (on && app.Hooks.StopSounds) app.Hooks.StopSounds(app);
  RepaintBar(app);
}

void SetActionsOff(TApp& app, bool on) {
  std::atomic_ref<std::uint8_t>(app.Core.Tuning.ActionsOff) = BoolByte(on);
  Check(app, kCmdActionsOff, on);
  // Turning actions off also mutes, and turning them on also unmutes, so the mute check mark
  // follows this switch.
  SetSoundsOff(app, on);
  RepaintBar(app);
}

void SetPositionLocked(TApp& app, bool on) {
  std::atomic_ref<std::uint8_t>(app.Core.SysTuning.PositionLocked) = BoolByte(on);
  Check(app, kCmdLockPosition, on);
}

void ApplyStoredSwitches(TApp& app) {
  // Both stored values are read first: SetActionsOff also mutes (or
  // unmutes), and the stored mute state then wins.
  const bool actionsOff = Stored(app.Core.Tuning.ActionsOff);
  const bool soundsOff = Stored(app.Core.Tuning.SoundsOff);
  SetActionsOff(app, actionsOff);
  SetSoundsOff(app, soundsOff);
  SetPositionLocked(app, Stored(app.Core.SysTuning.PositionLocked));
}

void InitApp(TApp& app, const TAppHooks& hooks, bool setupArgument) {
  AppCore& core = app.Core;
  app.Hooks = hooks;
  // Recorded before any other step, so OnMainThread answers correctly for every later step.
  app.MainThreadId = GetCurrentThreadId();
  app.Instance = GetModuleHandleW(nullptr);
  app.Desktop = GetDesktopWindow();
  app.IsNT = CheckIsNT();
  // The English edition keeps its texts in the system's ANSI code page.
  if (kEnglish) UseEnglishCodePage(app.Seam.AnsiCodePage(), &app.Seam);

  CreateGdiObjects(app);
  CreateDataFolders(app.Seam, core.Paths, kProgramEdition, setupArgument);
  // The windows may ask for the current time before the ticker's first pass.
  TEventRec now = core.Store.Today().Now;
  GetNow(app.Seam, now);
  core.Store.SetNow(now);

  BuildPopupMenu(app);

  // Icons 0 to 3 take the first four resources and icons 6 and 7 take the last two. Icons 4 and 5
  // are the system's stock icons.
  const int kIconResources[6] = {1, 2, 3, 5, 6, 4};
  for (int i = 0; i < 4; ++i) app.Icons[i] = LoadIconW(app.Instance, MAKEINTRESOURCEW(kIconResources[i]));
  app.Icons[4] = LoadIconW(nullptr, IDI_EXCLAMATION);
  app.Icons[5] = LoadIconW(nullptr, IDI_QUESTION);
  app.Icons[6] = LoadIconW(app.Instance, MAKEINTRESOURCEW(kIconResources[4]));
  app.Icons[7] = LoadIconW(app.Instance, MAKEINTRESOURCEW(kIconResources[5]));

  app.ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  app.ScreenWidth = GetSystemMetrics(SM_CXSCREEN);

  if (hooks.LoadMelodyNames) hooks.LoadMelodyNames(app);

  // The settings are applied after the popup menu exists, because applying the switches sets its
  // check marks.
  LoadTuning(core);
  LoadSysTuning(core);
  ApplyStoredSwitches(app);

  if (hooks.CreateMainWindow) hooks.CreateMainWindow(app);
  if (hooks.RegisterHotkeys) hooks.RegisterHotkeys(app);

  // Started last, so the ticker's first pass finds everything built.
  StartTicker(app);
}

void ShutDownApp(TApp& app) {
  // exchange lets only the first caller go on. That caller never returns, since the process ends
  // below.
  if (app.ShutDownDone.exchange(true)) return;
  AppCore& core = app.Core;
  if (app.Hooks.StopSync) app.Hooks.StopSync(app);
  {
    // The table lock keeps other threads from changing the table while it is written. The save is
    // skipped only when the user data was removed and the table has not changed since.
    std::lock_guard<std::recursive_mutex> g(core.Store.TableLock);
    if (!core.UserDataRemoved || core.Store.TableChanged)
      SaveWork(core.Store, core.Os, core.Paths.WorkFile);
  }
  SaveSysTuning(core);
  SaveTuning(core);
  if (!kEnglish && app.Hooks.StopMelody) app.Hooks.StopMelody(app);

  for (TBrush* brush : {&app.BackBrush, &app.RedBrush, &app.BlueBrush, &app.YellowBrush,
                        &app.LightBrush})
    brush->Reset();
  app.ListFont.Reset();
  app.BarFont.Reset();
  for (TBitmap& bitmap : app.MenuBitmaps) bitmap.Reset();
  DestroyMenu(app.PopupMenu);
  for (HICON icon : app.Icons) DestroyIcon(icon);

  // A requested reboot wins over a requested power-off.
  if (core.RebootRequested)
    ExitSystem(false, false);
  else if (core.PowerOffRequested)
    ExitSystem(true, core.SysTuning.PowerOff != 0);
  if (kEnglish) MessageBeep(0);
  ExitProcess(0);
}

void RunMessageLoop(TApp& app) {
  MSG msg;
  for (;;) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    // A zero return (WM_QUIT) becomes a quit request. A -1 return is an error, and that message is
    // skipped.
    if (got == 0) RequestQuit(app);
    if (got == -1) continue;
    if (OfferKeyToTopLevel(msg)) continue;
    // Once quitting, keystrokes are no longer turned into character messages, though they are
    // still dispatched.
    if (!app.Core.Quitting) TranslateMessage(&msg);
    DispatchOffered(msg);
  }
}

}  // namespace zel
