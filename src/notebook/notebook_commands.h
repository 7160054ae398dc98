// The numbers the notebook's tree items carry, named once: the window runs
// them, the tree is built with them and the tests click them.
#pragma once

#include <cstdint>

namespace zel {

enum : int {
  kNbExit = 1,
  kNbHelp = 4,
  kNbAllPeople = 100,
  kNbFamily = 101,
  kNbPeopleGroup = 102,
  kNbSex = 103,
  kNbAllOrgs = 110,
  kNbOrgGroup = 111,
  kNbViewLarge = 1000,  // 1000..1003: the four views
  kNbViewTable = 1003,
  kNbAddPerson = 1100,
  kNbAddOrg = 1200,
  kNbSelectAll = 1300,
  kNbDelete = 1400,
  kNbVisitSite = 1500,
  kNbWriteMail = 1600,
  kNbReplace = 2100,
  kNbJoin = 2200,
  kNbSaveAs = 2300,
  kNbSaveSelected = 2400,
  kNbInformation = 2500,
};

// The data of a list item: the record's slot, with this bit set for an
// organization.
inline constexpr std::int32_t kOrgItemFlag = 0x40000000;

// WParam of the notebook's show request (WM_USER+2).
enum : int { kNbShowOnly = 0, kNbNewPerson = 1, kNbNewOrg = 2 };

}  // namespace zel
