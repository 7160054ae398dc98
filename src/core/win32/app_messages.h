// The numbers the parts of the Windows program talk in: the messages
// between the parts (WM_USER + n) and the commands of the clock bar's menu,
// which its hotkeys run too.
#pragma once

#include <windows.h>

namespace zel {

enum : UINT {
  // One number, read by each window in its own sense (named below).
  kMsgShowOrTick = WM_USER + 2,    // 1026
  kMsgEditorDelete = WM_USER + 3,  // 1027
  kMsgSystemEnd = WM_USER + 4,     // 1028: WParam a TSystemEnd
  kMsgPlaySound = WM_USER + 5,     // 1029: PlaySound flags / UTF-8 path
  kMsgShowBoxes = WM_USER + 10,    // boxes other threads asked the main thread to show
  kMsgBarWidth = WM_USER + 11,     // the clock bar: take the width of the settings
  // The event dialog and the sound recorder: LParam a std::string* that
  // receives the name of the sound file they hold (left empty for none).
  kMsgHeldSoundFile = WM_USER + 12,
  // The event editor: the slot of list row WParam, 0 for none (for what
  // drives the editor from outside; the rows carry no item data).
  kMsgEditorRowSlot = WM_USER + 13,
};

// What kMsgShowOrTick means to each window that takes it.
enum : UINT {
  kMsgShowReminders = kMsgShowOrTick,    // the clock bar: open the reminder window
  kMsgBlink = kMsgShowOrTick,            // the reminder window: its flasher's beat
  kMsgCountdownSecond = kMsgShowOrTick,  // the countdown: one second more
  kMsgShowHelpTopic = kMsgShowOrTick,    // the help window: LParam the topic
  kMsgEditorReload = kMsgShowOrTick,     // the event editor: WParam a new filter or 0
  kMsgNotebookShow = kMsgShowOrTick,     // the notebook: WParam 1 a new person, 2 a new organization
  kMsgRecordResume = kMsgShowOrTick,     // a record dialog: the notebook's command has ended
};

// WParam of kMsgSystemEnd.
enum TSystemEnd : WPARAM {
  kRebootCountdown = 0,
  kShutdownCountdown = 1,
  kOrderlyEnd = 2,
};

// The clock bar's menu commands (WM_COMMAND, LParam 0).
enum TCommand : UINT {
  kCmdSoundsOff = 100,     // toggle mute
  kCmdActionsOff = 101,    // toggle actions off
  kCmdAddEvent = 102,      // the event dialog for a new event
  kCmdEditorToday = 103,   // the event editor, today's events
  kCmdEditorAll = 104,     // the event editor, all events
  kCmdFlash = 105,         // quick notes
  kCmdNotebook = 106,      // the address book
  kCmdExit = 107,          // the exit question
  kCmdSettings = 108,      // the settings window
  kCmdLockPosition = 109,  // toggle the bar's fixed place
  kCmdAddPerson = 110,     // the address book, a new person
  kCmdAddOrg = 111,        // the address book, a new organization
};

}  // namespace zel
