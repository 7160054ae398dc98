/*
 * Fills a sentence from the edition's SyncSentences table, converted to UTF-8 first, replacing {1}
 * to {9} with the matching fill in one left-to-right scan.
 */
#include "calsync/sync_texts.h"

#include "toolkit/codepage.h"

namespace zel {

std::string SyncSentence(Edition edition, SyncSay what, std::initializer_list<std::string_view> fill) {
  const std::string text = ToUtf8(edition, TextsOf(edition).SyncSentences[static_cast<std::size_t>(what)]);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool place = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
                       text[i + 2] == '}';
    const std::size_t n = place ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
    // A place with no matching fill, such as {3} with two fills, is kept as written.
    if (place && n < fill.size()) {
      out += fill.begin()[n];
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace zel
