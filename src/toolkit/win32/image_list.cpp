/*
 * Wraps a common-controls image list that is created, filled from bitmaps and destroyed with its
 * owner.
 */
#include "toolkit/win32/image_list.h"

#include "toolkit/win32/common_controls.h"
#include "toolkit/win32/gdi_objects.h"

namespace zel {

bool TImageList::Create(HINSTANCE instance, UINT flags, int grow, int initial, int height,
                        int width) {
  EnsureCommonControls();
  Destroy();
  instance_ = instance;
  list_ = ImageList_Create(width, height, flags, initial, grow);
  return list_ != nullptr;
}

void TImageList::Destroy() {
  if (list_) ImageList_Destroy(list_);
  list_ = nullptr;
}

bool TImageList::AddBitmapResource(const wchar_t* name) {
  // The list keeps its own copy of the picture.
  TBitmap bitmap(LoadBitmapW(instance_, name));
  // A resource that does not load counts as a failure too.
  return !bitmap || AddBitmap(bitmap);
}

// ImageList_Add answers -1 on failure, so true here means failure, as it does for
// AddBitmapResource.
bool TImageList::AddBitmap(HBITMAP bitmap) { return ImageList_Add(list_, bitmap, nullptr) < 0; }

int TImageList::Count() const { return list_ ? ImageList_GetImageCount(list_) : 0; }

}  // namespace zel
