// The multistatus reader over the system's XmlLite: what a real server
// answers, and answers that would take the memory or the time.
#include <gtest/gtest.h>

#include <string>

#include "calsync/multistatus.h"
#include "calsync/win32/multistatus_xml.h"

namespace zel {
namespace {

// An empty string back means the body was read. Elements are expected to match by namespace, not
// by prefix, so both the default-namespace responses and the one under its own D: prefix count.
TEST(MultistatusXml, ReadsASyncReportWithPrefixesOfItsOwn) {
  const std::string body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">"
      "<response><href>/alice/zel/%D0%B0.ics</href><propstat><prop><getetag>\"e1\"</getetag></prop>"
      "<status>HTTP/1.1 200 OK</status></propstat></response>"
      "<D:response xmlns:D=\"DAV:\"><D:href>/alice/zel/gone.ics</D:href>"
      "<D:status>HTTP/1.1 404 Not Found</D:status></D:response>"
      "<response><href>/alice/zel/x.ics</href><propstat><prop><C:getetag>no</C:getetag></prop>"
      "<status>HTTP/1.1 200 OK</status></propstat></response>"
      "<sync-token><![CDATA[http://radicale.org/ns/sync/7]]></sync-token></multistatus>";
  TDavListing l;
  ASSERT_EQ(ReadMultistatusXml(Edition::Russian, body, l), "");
  // Two of three responses are expected: the third's only getetag is in the caldav namespace
  // rather than DAV:, and it is left out.
  ASSERT_EQ(l.Members.size(), 2u);
  // The member name is the href's last path segment, kept percent-encoded as sent.
  EXPECT_EQ(l.Members[0].Name, "%D0%B0.ics");
  EXPECT_EQ(l.Members[0].ETag, "\"e1\"");
  EXPECT_TRUE(l.Members[1].Gone);
  // The sync token arrives inside CDATA and is expected as plain text.
  EXPECT_EQ(l.Token, "http://radicale.org/ns/sync/7");
}

TEST(MultistatusXml, RefusesHostileAnswers) {
  // Ten nested entities: a holds 10 characters and each later one names the previous ten times, so
  // j expands to 10 × 10^9 = 10^10 characters.
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\">";
  for (char c = 'b'; c <= 'j'; ++c) {
    std::string refs;
    for (int i = 0; i < 10; ++i) refs += std::string("&") + char(c - 1) + ";";
    laughs += std::string("<!ENTITY ") + c + " \"" + refs + "\">";
  }
  laughs += "]><multistatus xmlns=\"DAV:\"><sync-token>&j;</sync-token></multistatus>";
  std::string deep = "<multistatus xmlns=\"DAV:\">";
  // A hundred thousand nested elements, none of them closed.
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  // An href of 8u << 20 = 8,388,608 characters.
  const std::string longText =
      "<multistatus xmlns=\"DAV:\"><response><href>/c/" + std::string(8u << 20, 'x') +
      ".ics</href></response></multistatus>";
  const std::string cases[] = {
      laughs,
      deep,
      longText,
      "<html><body>502 Bad Gateway</body></html>",
      "not XML at all",
      "<multistatus xmlns=\"DAV:\"><response><href>/c/a.ics</href>",
  };
  // Each case must fail with a message and leave no members and no token, not a partial listing.
  for (const std::string& body : cases) {
    TDavListing l;
    EXPECT_NE(ReadMultistatusXml(Edition::Russian, body, l), "") << body.substr(0, 60);
    EXPECT_TRUE(l.Members.empty());
    EXPECT_TRUE(l.Token.empty());
  }
}

}  // namespace
}  // namespace zel
