/*
 * Checks the toolkit's Win32 control helpers against real windows. The creation helpers must give
 * visible children with the expected class, styles and place. The thin wrappers must read and
 * change combo boxes, list boxes, check buttons and edits, and a failed count query must read as
 * zero. Each fixture test builds its controls under the fixture's Parent() window, and PlaceOf
 * maps their screen rectangles back into that parent's client coordinates so they can be compared
 * with the rect passed in. The PictureQuad tests check two things: TPictures deletes its bitmaps
 * only when it goes out of scope, after the controls showing them, and QuadHit counts a quad's
 * edges as inside.
 */
#include "toolkit/win32/control_helpers.h"

#include <gtest/gtest.h>

#include "support/gdi_count.h"
#include "support/host_window.h"
#include "toolkit/win32/lite_window.h"
#include "toolkit/win32/picture_quad.h"

namespace zel {
namespace {

class ControlsTest : public test::HostWindowTest<> {
 protected:
  // GetWindowLongPtrW returns LONG_PTR, but the style fits in the low 32 bits, so the cast keeps
  // every flag the tests compare.
  static DWORD StyleOf(HWND w) { return static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE)); }
  static DWORD ExStyleOf(HWND w) { return static_cast<DWORD>(GetWindowLongPtrW(w, GWL_EXSTYLE)); }
  // GetClassNameW truncates a name longer than the 32-character buffer, which is room enough for
  // the system class names compared here.
  static std::wstring ClassOf(HWND w) {
    wchar_t name[32] = {};
    GetClassNameW(w, name, 32);
    return name;
  }
  // The control's place in its parent's client area.
  static RECT PlaceOf(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    // The RECT is laid out as two POINTs (left/top, right/bottom), so both corners are mapped from
    // screen coordinates (nullptr source) into the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
};

TEST_F(ControlsTest, HelpersMakeVisibleChildrenOfTheirClassWithTheirStyles) {
  const HINSTANCE inst = GetModuleHandleW(nullptr);
  // Each case gives bits that must all be set (styleBits, plus WS_CHILD and WS_VISIBLE), bits that
  // must all be clear (absentBits), and the expected WS_EX_CLIENTEDGE part of exStyle.
  struct Case {
    HWND control;
    const wchar_t* className;
    DWORD styleBits;
    DWORD absentBits;
    DWORD exStyle;
    bool placed;  // at x 2, y 1, 50 wide, as tall as asked
  } cases[] = {
      {CreateStaticText({.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 20},
                         .text = L"t", .edge = true}),
       L"Static", SS_CENTER, 0, kEdgeStyle, true},
      {CreatePushButton(
           {.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 20}, .text = L"b", .flat = true}),
       L"Button", BS_FLAT, 0, 0, true},
      {CreateCheckButton({.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 20}, .text = L"c"}),
       L"Button", BS_RADIOBUTTON, BS_FLAT, 0, true},
      {CreateEdit({.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 20}, .text = L"e",
                   .readOnly = true, .multiLine = true, .align = EditAlign::Right, .textLimit = 9}),
       L"Edit", ES_READONLY | ES_MULTILINE | ES_WANTRETURN | ES_RIGHT | WS_VSCROLL, ES_CENTER, 0,
       true},
      {CreateEdit({.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 20}, .text = L"e",
                   .edge = true, .align = EditAlign::Centre, .textLimit = 9}),
       L"Edit", ES_CENTER | ES_AUTOHSCROLL, ES_MULTILINE | ES_READONLY, kEdgeStyle, true},
      // Lower and upper case together cancel each other.
      {CreateComboBox({.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 90},
                       .textLimit = 9, .noIntegralHeight = true, .sorted = true,
                       .lowerCase = true, .upperCase = true, .dropDownList = true}),
       L"ComboBox", CBS_DROPDOWNLIST | CBS_SORT | CBS_NOINTEGRALHEIGHT | CBS_AUTOHSCROLL,
       CBS_LOWERCASE | CBS_UPPERCASE, 0, false},
      {CreateComboBox({.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 90},
                       .textLimit = 9, .upperCase = true, .simple = true}),
       L"ComboBox", CBS_SIMPLE | CBS_UPPERCASE, CBS_LOWERCASE | CBS_SORT, 0, false},
      {CreateListBox({.parent = Parent(), .instance = inst, .rect = {2, 1, 50, 90}, .sunken = true,
                      .noIntegralHeight = true, .tabStops = true, .extendedSel = true}),
       L"ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | LBS_EXTENDEDSEL,
       LBS_SORT | LBS_MULTIPLESEL, WS_EX_CLIENTEDGE, true},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.control, nullptr) << c.className;
    EXPECT_EQ(ClassOf(c.control), c.className);
    EXPECT_EQ(GetParent(c.control), Parent());
    // Masking with the wanted bits and comparing the result to them requires every wanted bit,
    // while still allowing extra bits that the helper or the system adds.
    EXPECT_EQ(StyleOf(c.control) & (WS_CHILD | WS_VISIBLE | c.styleBits),
              WS_CHILD | WS_VISIBLE | c.styleBits) << c.className;
    EXPECT_EQ(StyleOf(c.control) & c.absentBits, 0u) << c.className;
    // The system keeps WS_EX_WINDOWEDGE only on framed windows.
    EXPECT_EQ(ExStyleOf(c.control) & WS_EX_CLIENTEDGE, c.exStyle & WS_EX_CLIENTEDGE) << c.className;
    // Only cases marked placed have their rectangle checked, so neither combo box case is
    // measured.
    if (!c.placed) continue;
    const RECT r = PlaceOf(c.control);
    EXPECT_EQ(r.left, 2) << c.className;
    EXPECT_EQ(r.top, 1) << c.className;
    EXPECT_EQ(r.right - r.left, 50) << c.className;
    // The rect is {x, y, width, height}, so {2, 1, 50, 20} must give left 2, top 1, width 50 and
    // height 20. The list box, asked for 90 with noIntegralHeight, keeps 90.
    EXPECT_EQ(r.bottom - r.top, ClassOf(c.control) == L"ListBox" ? 90 : 20) << c.className;
  }
  // Without an instance a control takes its parent's.
  HWND plain = CreateStaticText({.parent = Parent(), .rect = {0, 0, 5, 5}});
  EXPECT_EQ(GetWindowLongPtrW(plain, GWLP_HINSTANCE), GetWindowLongPtrW(Parent(), GWLP_HINSTANCE));
  // cases[3] is the read-only multi-line edit created with textLimit 9, and EM_GETLIMITTEXT must
  // report that limit.
  EXPECT_EQ(SendMessageW(cases[3].control, EM_GETLIMITTEXT, 0, 0), 9);
}

TEST_F(ControlsTest, ABitmapStaticTakesTheSizeOfItsPicture) {
  HWND picture = CreateBitmapStatic(
      {.parent = Parent(), .instance = GetModuleHandleW(nullptr), .bitmap = L"OKBTN", .x = 3, .y = 4});
  RECT r{};
  GetClientRect(picture, &r);
  // The static is placed at (3, 4) with no size given, so its client area must take the 81 by 25
  // size expected of the OKBTN bitmap.
  EXPECT_EQ(r.right, 81);
  EXPECT_EQ(r.bottom, 25);
  // Switching pictures reuses the control.
  HBITMAP other = LoadBitmapW(GetModuleHandleW(nullptr), L"CNBTN");
  ASSERT_NE(other, nullptr);
  SetBitmapStaticImage(picture, other);
  EXPECT_EQ(reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)), other);
  // The control is destroyed before DeleteObject so the bitmap is not deleted while the control
  // still holds it.
  DestroyWindow(picture);
  DeleteObject(other);
}

TEST_F(ControlsTest, WrappersReadAndChangeTheirControls) {
  const HINSTANCE inst = GetModuleHandleW(nullptr);
  HWND combo = CreateComboBox(
      {.parent = Parent(), .instance = inst, .rect = {0, 0, 80, 90}, .textLimit = 50, .simple = true});
  ComboAdd(combo, L"one");
  ComboAdd(combo, L"three");
  // Inserting at index 1 puts the Cyrillic entry between "one" and "three", so index 2 is "three"
  // and index 1 reads back the wide text unchanged.
  ComboInsertAt(combo, 1, L"два");
  ComboSelectIndex(combo, 2);
  EXPECT_EQ(ComboCount(combo), 3);
  EXPECT_EQ(ComboSelectedIndex(combo), 2);
  EXPECT_EQ(ComboItemText(combo, 1), L"два");
  // Index 7 is past the three items, and the wrapper gives an empty string for it rather than
  // failing.
  EXPECT_EQ(ComboItemText(combo, 7), L"");
  ComboClear(combo);
  EXPECT_EQ(ComboCount(combo), 0);

  HWND list = CreateListBox(
      {.parent = Parent(), .instance = inst, .rect = {0, 0, 80, 90}, .multipleSel = true});
  ListAdd(list, L"a");
  ListAdd(list, L"bb");
  // The list allows multiple selection, so selecting row 1 leaves row 0 unselected.
  ListSetSelection(list, 1, true);
  EXPECT_TRUE(ListItemSelected(list, 1));
  EXPECT_FALSE(ListItemSelected(list, 0));
  EXPECT_EQ(ListCount(list), 2);
  EXPECT_EQ(ListItemText(list, 1), L"bb");
  ListClear(list);
  EXPECT_EQ(ListCount(list), 0);

  HWND check = CreateCheckButton({.parent = Parent(), .instance = inst, .rect = {0, 0, 50, 20}, .text = L"c"});
  SetCheckButton(check, true);
  EXPECT_TRUE(CheckButtonOn(check));
  SetCheckButton(check, false);
  EXPECT_FALSE(CheckButtonOn(check));

  HWND edit = CreateEdit({.parent = Parent(), .instance = inst, .rect = {0, 0, 50, 20}, .textLimit = 99});
  EXPECT_EQ(ControlText(edit), L"");
  SetControlText(edit, L"Привет");
  EXPECT_EQ(ControlText(edit), L"Привет");
  EnableControl(edit, false);
  EXPECT_FALSE(ControlEnabled(edit));
  EXPECT_FALSE(ControlVisible(edit));  // the host itself is hidden
}

// A control whose count query fails.
class FailingCombo : public test::HostWindow {
 public:
  // Binding CB_GETCOUNT makes this window answer CB_ERR, as a combo box does when the query fails.
  FailingCombo() { Bind(CB_GETCOUNT, &FailingCombo::Fail); }

 private:
  void Fail(TMessage& m) { m.Result = CB_ERR; }
};

TEST_F(ControlsTest, AFailedCountQueryCountsAsNoItems) {
  auto* combo = new FailingCombo;
  combo->Create(nullptr);
  EXPECT_EQ(SendMessageW(combo->Handle, CB_GETCOUNT, 0, 0), CB_ERR);
  // ComboCount turns the CB_ERR (-1) answer into 0, so a caller looping over the items does
  // nothing.
  EXPECT_EQ(ComboCount(combo->Handle), 0);
  combo->Destroy();
}

TEST(PictureQuad, PicturesAreDeletedWithTheirOwnerAfterTheirControls) {
  const HINSTANCE inst = GetModuleHandleW(nullptr);
  // The process's GDI object count is taken first, so the final check proves that every bitmap
  // TPictures made was freed.
  const int before = test::GdiObjectCount();
  HBITMAP shown = nullptr, loaded = nullptr;
  {
    TPictures pictures;
    auto* host = new test::HostWindow;
    host->Create(nullptr);
    // Show loads OKBTN into a new static under the host, and the bitmap it shows is then read back
    // from the control.
    HWND ok = pictures.Show({.parent = host->Handle, .instance = inst, .bitmap = L"OKBTN"});
    shown = reinterpret_cast<HBITMAP>(SendMessageW(ok, STM_GETIMAGE, IMAGE_BITMAP, 0));
    loaded = pictures.Load(inst, L"AB1");
    EXPECT_EQ(GetObjectType(shown), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(GetObjectType(loaded), static_cast<DWORD>(OBJ_BITMAP));
    host->Destroy();
    EXPECT_EQ(GetObjectType(shown), static_cast<DWORD>(OBJ_BITMAP));  // the control left it
  }
  // Leaving the block destroys pictures, which deletes both the shown and the loaded bitmap;
  // GetObjectType gives 0 for a deleted handle.
  EXPECT_EQ(GetObjectType(shown), 0u);
  EXPECT_EQ(GetObjectType(loaded), 0u);
  EXPECT_EQ(test::GdiObjectCount(), before);
}

TEST(PictureQuad, EdgesCountAsInside) {
  const MyQuad quad{7, 10, 20, 30, 40, true, L""};
  // The cases show that the quad covers x 10 to 40 and y 20 to 60 inclusive: each point on an edge
  // hits, and each point one step outside misses.
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {{10, 20, true},  {40, 60, true},  {40, 20, true}, {25, 40, true},
               {9, 30, false},  {41, 30, false}, {20, 19, false}, {20, 61, false}};
  for (const auto& c : cases) EXPECT_EQ(QuadHit(quad, c.x, c.y), c.hit) << c.x << "," << c.y;
}

}  // namespace
}  // namespace zel
