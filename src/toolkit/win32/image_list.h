// TImageList: a list of small pictures for list and tree views, destroyed
// with its owner.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace zel {

class TImageList {
 public:
  TImageList() = default;
  TImageList(const TImageList&) = delete;
  TImageList& operator=(const TImageList&) = delete;
  ~TImageList() { Destroy(); }

  // ImageList_Create(width, height, flags, initial, grow); pictures come
  // from `instance`.
  bool Create(HINSTANCE instance, UINT flags, int grow, int initial, int height, int width);
  void Destroy();
  // True when adding failed.
  bool AddBitmapResource(const wchar_t* name);
  bool AddBitmap(HBITMAP bitmap);
  int Count() const;
  HIMAGELIST Handle() const { return list_; }

 private:
  HIMAGELIST list_ = nullptr;
  HINSTANCE instance_ = nullptr;
};

}  // namespace zel
