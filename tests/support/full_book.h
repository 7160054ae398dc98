// A full address book in the edition's texts, as its two files hold it:
// 1001 people with names, families, sexes, groups, telephones, mail
// addresses and birthdays, and 1001 organizations in two groups.
#pragma once

#include <string>

namespace zel::test {

std::string FullPeopleFile(bool russian);
std::string FullOrgFile(bool russian);

}  // namespace zel::test
