// What the sync tells the user, in the edition's words: the engine, the
// transport and the address check build their sentences here, so the
// Russian edition never shows an English reason.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "resources/texts.h"
#include "toolkit/edition.h"

namespace zel {

// In the order of the text table's SyncSentences.
enum class SyncSay : int {
  // the server's answers
  RefusedLogin,
  RefusedAccess,
  NoSuchCalendar,
  ChangedMeanwhile,
  StorageFull,
  ServerAnswered,  // {1} the status
  // the pass
  NotRead,           // {1} the resource, {2} why
  ListNotRead,       // {1} why
  NoSlotForCopy,     // {1} the event
  ConflictKept,      // {1} the event, {2} the server's slot, {3} this computer's
  DeletedButChanged, // {1} the event, {2} its slot
  EditedDuringSync,
  TableNotSaved,
  StateNotSaved,
  NotSent,           // {1} the event, {2} why
  NotDeleted,        // {1} the resource, {2} why
  StateDamaged,      // {1} the state file
  WaitForSlots,      // {1} how many, {2} the table's size
  // the transport
  NoConnection,
  NameNotFound,
  NoAnswerInTime,
  ConnectionBroke,
  CertificateRefused,  // {1} the system's error number
  NoAnswer,            // {1} the system's error number
  AnswerTooLarge,      // {1} the limit in KB
  RedirectRefused,     // {1} the status
  // the listing
  NotMultistatus,
  NestsTooDeep,
  TextTooLong,
  TooManyEvents,
  EndsEarly,
  NoXmlReader,
  XmlReaderFailed,
  NotWellFormed,
  // the address
  AddressScheme,
  AddressHoldsCredentials,
  AddressHoldsQuery,
  BrokenHost,
  NoHost,
  BrokenPort,
  PlainHttpOnlyHere,
  // the settings
  FileNotWritten,
  PasswordNotStored,
  Count
};
static_assert(static_cast<std::size_t>(SyncSay::Count) == kSyncSentenceCount);

// The sentence as UTF-8, each {n} replaced by the n-th fill (UTF-8). The
// fills are put in as they are: a brace inside one is never read as a place.
std::string SyncSentence(Edition edition, SyncSay what, std::initializer_list<std::string_view> fill = {});

}  // namespace zel
