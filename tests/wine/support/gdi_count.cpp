#include "support/gdi_count.h"

#include <windows.h>
#include <winternl.h>

#include <cstdint>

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

}  // namespace

int GdiObjectCount() {
  if (DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(n);
  // The header's segment read trips GCC's bounds check at -O3 (a false alarm).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  const auto* peb = reinterpret_cast<const std::uint8_t*>(NtCurrentTeb()->ProcessEnvironmentBlock);
#pragma GCC diagnostic pop
  const auto* table = *reinterpret_cast<const HandleEntry* const*>(peb + kTableOffset);
  if (!table) return -1;
  int count = 0;
  for (int i = 0; i < kEntries; ++i) count += table[i].Type != 0;
  return count;
}

}  // namespace zel::test
