// The number of GDI objects a process holds. Wine answers 0 to
// GetGuiResources, so the count is read from the process's GDI handle table
// (the PEB's GdiSharedHandleTable: one 24-byte entry per handle, a nonzero
// type byte at offset 14 for a live object), as both Wine and Windows lay it
// out. -1 when the table is not there.
#pragma once

#include <windows.h>

#include <cstdint>

namespace zel::test {

int GdiObjectCount();
// The same for another process (opened with PROCESS_QUERY_INFORMATION and
// PROCESS_VM_READ), whose table is read across. A nonzero `type` counts the
// table's objects of that type only (1: device contexts).
int GdiObjectCount(HANDLE process, std::uint8_t type = 0);

}  // namespace zel::test
