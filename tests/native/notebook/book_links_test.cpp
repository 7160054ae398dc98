/*
 * Checks that SiteAddress and MailAddress turn a record's stored text into an address the shell
 * may open, or into no value at all. Each test walks a table of inputs paired with the expected
 * address, and a null expected address means the function must return an empty optional.
 */
#include <gtest/gtest.h>

#include "notebook/book_links.h"

namespace zel {
namespace {

TEST(BookLinks, ASiteIsAWebAddressOrNothing) {
  struct Case {
    const char* Value;
    const char* Address;  // nullptr: nothing reaches the shell
  };
  const Case cases[] = {
      {"www.example.com", "http://www.example.com"},
      {"  example.com/a?b=1 ", "http://example.com/a?b=1"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com/x", "HTTPS://Example.com/x"},
      {"example.com:8080/x", "http://example.com:8080/x"},
      {"", nullptr},
      {"   ", nullptr},
      {"file:///c:/windows/system32/calc.exe", nullptr},
      {"javascript:alert(1)", nullptr},
      {"c:\\windows\\notepad.exe", nullptr},
      {"C:/Windows/notepad.exe", nullptr},
      {"\\\\server\\share\\run.exe", nullptr},
      {"ms-settings:", nullptr},
      {"example.com \"-x\"", nullptr},
  };
  for (const Case& c : cases) {
    const auto got = SiteAddress(c.Value);
    if (c.Address)
      EXPECT_EQ(got.value_or("<none>"), c.Address) << c.Value;
    else
      EXPECT_FALSE(got) << c.Value << " gave " << *got;
  }
}

TEST(BookLinks, AMailAddressIsCutBeforeAnyAddedRecipientOrAttachment) {
  struct Case {
    const char* Value;
    const char* Address;
  };
  // Anything from a ? or & onward is dropped, and a leading mailto: is not doubled. Text with a
  // space or a quote, or with nothing before the ?, gives no address.
  const Case cases[] = {
      {"anna@example.com", "mailto:anna@example.com"},
      {"anna@example.com?attach=c:/secret.txt", "mailto:anna@example.com"},
      {"anna@example.com&cc=all@example.com", "mailto:anna@example.com"},
      {"mailto:anna@example.com?subject=x", "mailto:anna@example.com"},
      {"?attach=x", nullptr},
      {"", nullptr},
      {"a b@example.com", nullptr},
      {"anna@example.com\" /c calc", nullptr},
  };
  for (const Case& c : cases) {
    const auto got = MailAddress(c.Value);
    if (c.Address)
      EXPECT_EQ(got.value_or("<none>"), c.Address) << c.Value;
    else
      EXPECT_FALSE(got) << c.Value << " gave " << *got;
  }
}

}  // namespace
}  // namespace zel
