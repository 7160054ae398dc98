/*
 * Matches a name against a mask where "?" takes any one character and "*" any run, comparing ASCII
 * letters without regard to case.
 */
#include <string>

#include "seam/platform_seam.h"

namespace zel {
namespace {
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
}  // namespace

bool MaskMatches(const std::string& mask, const std::string& name) {
  // Iterative "*" matching with one backtrack point.
  size_t m = 0, n = 0, starM = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || Fold(mask[m]) == Fold(name[n]))) {
      ++m;
      ++n;
    } else if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (starM != std::string::npos) {
      // On a mismatch, the last star takes one more name character and matching resumes just past
      // that star.
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace zel
