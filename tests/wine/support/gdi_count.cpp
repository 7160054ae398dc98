/*
 * Counts a process's GDI objects. It takes GetGuiResources when that gives a nonzero answer, and
 * otherwise scans the handle table whose address the PEB holds. For this process the table is read
 * in place. For another process, its PEB address comes from NtQueryInformationProcess, and both
 * the table pointer and a copy of the whole table are read across with ReadProcessMemory. Any
 * failed step gives -1.
 */
#include "support/gdi_count.h"

#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

namespace zel::test {
namespace {

struct HandleEntry {
  std::uint64_t Object;
  std::uint16_t ProcessId;
  std::uint16_t Count;
  std::uint16_t Unique;
  std::uint8_t Type;
  std::uint8_t Flags;
  std::uint64_t User;
};
static_assert(sizeof(HandleEntry) == 24);

constexpr std::size_t kTableOffset = 0xF8;  // GdiSharedHandleTable in the 64-bit PEB
constexpr int kEntries = 0x10000;

int CountLive(const HandleEntry* table, std::uint8_t type = 0) {
  int count = 0;
  // A type of 0 counts every live entry; otherwise only entries of that type are counted.
  for (int i = 0; i < kEntries; ++i) count += table[i].Type != 0 && (!type || table[i].Type == type);
  return count;
}

}  // namespace

int GdiObjectCount() {
  if (DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(n);
  // The header's segment read trips GCC's bounds check at -O3 (a false alarm).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  const auto* peb = reinterpret_cast<const std::uint8_t*>(NtCurrentTeb()->ProcessEnvironmentBlock);
#pragma GCC diagnostic pop
  const auto* table = *reinterpret_cast<const HandleEntry* const*>(peb + kTableOffset);
  // A null table pointer gives -1 instead of a scan.
  return table ? CountLive(table) : -1;
}

int GdiObjectCount(HANDLE process, std::uint8_t type) {
  // A type filter skips GetGuiResources, which counts all kinds together.
  if (!type)
    if (DWORD n = GetGuiResources(process, GR_GDIOBJECTS)) return static_cast<int>(n);
  PROCESS_BASIC_INFORMATION info{};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &info, sizeof info, nullptr) != 0)
    return -1;
  const HandleEntry* table = nullptr;
  const auto* peb = reinterpret_cast<const std::uint8_t*>(info.PebBaseAddress);
  if (!ReadProcessMemory(process, peb + kTableOffset, &table, sizeof table, nullptr) || !table)
    return -1;
  // 0x10000 entries of 24 bytes each: 1,572,864 bytes copied in one read.
  std::vector<HandleEntry> copy(kEntries);
  if (!ReadProcessMemory(process, table, copy.data(), copy.size() * sizeof(HandleEntry), nullptr))
    return -1;
  return CountLive(copy.data(), type);
}

}  // namespace zel::test
