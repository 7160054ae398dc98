// The number of GDI objects this process holds. Wine answers 0 to
// GetGuiResources, so the count is read from the process's GDI handle table
// (the PEB's GdiSharedHandleTable: one 24-byte entry per handle, a nonzero
// type byte at offset 14 for a live object), as both Wine and Windows lay it
// out. -1 when the table is not there.
#pragma once

namespace zel::test {

int GdiObjectCount();

}  // namespace zel::test
