/*
 * Builds the text of the two address-book files, one record per line. Each line is an icon number,
 * then tab-separated fields, then CRLF. Russian texts are converted from UTF-8 to the edition's
 * single-byte page, while English texts are kept as they are. Field values cycle through small
 * tables by record index, so records repeat names but differ by their number, telephone and
 * birthday.
 */
#include "support/full_book.h"

#include "toolkit/codepage.h"

namespace zel::test {
namespace {

// The Russian literals in this file are UTF-8 source text, so only they need converting.
std::string Text(bool russian, const char* ru, const char* en) {
  return russian ? Utf8ToCp1251(ru) : std::string(en);
}

// N is deduced from the array, so every field gets its tab, empty ones too. A 36-field array gives
// 36 tabs after the icon.
template <int N>
std::string Line(int icon, const std::string (&fields)[N]) {
  std::string line = std::to_string(icon);
  for (const std::string& f : fields) line += "\t" + f;
  return line + "\r\n";
}

}  // namespace

std::string FullPeopleFile(bool russian) {
  const char* names[][2] = {{"Анна", "Anna"},   {"Борис", "Boris"}, {"Вера", "Vera"},
                            {"Глеб", "Gleb"},   {"Дарья", "Daria"}, {"Егор", "Egor"},
                            {"Жанна", "Jeanne"}, {"Захар", "Zakhar"}};
  const char* families[][2] = {{"Петровы", "Peters"}, {"Сидоровы", "Sidorov"},
                               {"Кузнецовы", "Smith"}, {"Смирновы", "Brown"}};
  const char* groups[][2] = {{"Работа", "Work"}, {"Друзья", "Friends"}, {"Соседи", "Neighbours"}};
  std::string file;
  // Fields not set below stay empty strings but still take their place in the line.
  for (int k = 0; k < 1001; ++k) {
    std::string f[36];
    f[1] = Text(russian, names[k % 8][0], names[k % 8][1]);
    f[2] = Text(russian, families[k % 4][0], families[k % 4][1]);
    // For example, k = 0 in English gives "Anna Peters 1".
    f[0] = f[1] + " " + f[2] + " " + std::to_string(k + 1);
    // Because % binds tighter than +, k = 1 gives 1000000 + 7919 = 1007919, so the number is "+7
    // 900 1007919".
    f[14] = "+7 900 " + std::to_string(1000000 + k * 7919 % 9000000);
    f[23] = "person" + std::to_string(k + 1) + "@example.com";
    f[26] = f[2];
    f[30] = Text(russian, k % 2 ? "М" : "Ж", k % 2 ? "M" : "F");
    f[31] = Text(russian, groups[k % 3][0], groups[k % 3][1]);
    // k = 0 gives "1950.01.10" and k = 8 gives "1958.09.18". Months stay 01 to 09 and days 10 to
    // 18.
    f[33] = std::to_string(1950 + k % 50) + ".0" + std::to_string(1 + k % 9) + ".1" +
            std::to_string(k % 9);
    // People use icons 0 to 9, and organizations use 10 to 19.
    file += Line(k % 10, f);
  }
  return file;
}

std::string FullOrgFile(bool russian) {
  const char* orgs[][2] = {{"Банк", "Bank"},     {"Аптека", "Pharmacy"},  {"Школа", "School"},
                           {"Автосервис", "Garage"}, {"Библиотека", "Library"}};
  std::string file;
  for (int k = 0; k < 1001; ++k) {
    std::string o[19];
    o[0] = Text(russian, orgs[k % 5][0], orgs[k % 5][1]) + " " + std::to_string(k + 1);
    o[6] = "+7 495 " + std::to_string(1000000 + k * 104729 % 9000000);
    o[10] = "www.example.com";
    o[15] = Text(russian, k % 2 ? "Услуги" : "Магазины", k % 2 ? "Services" : "Shops");
    file += Line(10 + k % 10, o);
  }
  return file;
}

}  // namespace zel::test
