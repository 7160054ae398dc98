#include <gtest/gtest.h>

#include "calsync/multistatus.h"

namespace zel {
namespace {

// Feeds a reader from a compact form of the XML: every element is DAV:
// unless written x:name (another namespace); no attributes.
std::string Read(const std::string& xml, TDavListing& out) {
  MultistatusReader r(Edition::English);
  std::size_t i = 0;
  while (i < xml.size()) {
    if (xml[i] != '<') {
      const std::size_t end = xml.find('<', i);
      r.Text(xml.substr(i, end - i));
      i = end;
      continue;
    }
    const std::size_t close = xml.find('>', i);
    std::string tag = xml.substr(i + 1, close - i - 1);
    i = close + 1;
    if (tag[0] == '/') {
      r.End();
      continue;
    }
    const bool empty = tag.back() == '/';
    if (empty) tag.pop_back();
    const bool other = tag.rfind("x:", 0) == 0;
    r.Start(other ? "urn:other" : "DAV:", other ? tag.substr(2) : tag);
    if (empty) r.End();
  }
  return r.Finish(out);
}

std::string Response(const std::string& href, const std::string& etag) {
  return "<response><href>" + href + "</href><propstat><prop><getetag>" + etag +
         "</getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response>";
}

TEST(Multistatus, SyncReportWithChangesAndRemovals) {
  TDavListing l;
  ASSERT_EQ(Read("<multistatus>" + Response("/a/zel/one.ics", "\"1\"") +
                     "<response><href>/a/zel/gone.ics</href><status>HTTP/1.1 404 Not Found</status></response>"
                     "<sync-token>tok-2</sync-token></multistatus>",
                 l),
            "");
  ASSERT_EQ(l.Members.size(), 2u);
  EXPECT_EQ(l.Members[0].Name, "one.ics");
  EXPECT_EQ(l.Members[0].ETag, "\"1\"");
  EXPECT_FALSE(l.Members[0].Gone);
  EXPECT_EQ(l.Members[1].Name, "gone.ics");
  EXPECT_TRUE(l.Members[1].Gone);
  EXPECT_EQ(l.Token, "tok-2");
}

TEST(Multistatus, PropfindSkipsTheCollectionAndPropertiesNotFound) {
  TDavListing l;
  ASSERT_EQ(Read("<multistatus>" + Response("/a/zel/", "\"c\"") + Response("/a/zel/x.ics", " \"x\"\n") +
                     "<response><href>/a/zel/y.ics</href><propstat><prop><getetag/></prop>"
                     "<status>HTTP/1.1 404 Not Found</status></propstat></response>"
                     "<response><href>/a/zel/z.ics</href><propstat><prop><x:getetag>no</x:getetag></prop>"
                     "<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>",
                 l),
            "");
  ASSERT_EQ(l.Members.size(), 1u);
  EXPECT_EQ(l.Members[0].Name, "x.ics");
  EXPECT_EQ(l.Members[0].ETag, "\"x\"");
}

TEST(Multistatus, HostileOrBrokenAnswersAreRefused) {
  std::string deep = "<multistatus>";
  for (int i = 0; i < 100; ++i) deep += "<response>";
  std::string many = "<multistatus>";
  for (std::size_t i = 0; i <= kMaxMembers; ++i) many += Response("/c/" + std::to_string(i), "\"e\"");
  many += "</multistatus>";
  const struct {
    std::string xml;
    const char* why;
  } cases[] = {
      {"<x:html><x:body>error</x:body></x:html>", "not a multistatus"},
      {"", "not a multistatus"},
      {"<multistatus>" + Response("/c/a.ics", "\"1\""), "ends early"},
      {deep, "too deep"},
      {"<multistatus><sync-token>" + std::string(kMaxXmlText + 1, 't') + "</sync-token></multistatus>", "too long"},
      {many, "too many"},
      {"<multistatus></multistatus><multistatus></multistatus>", "not a multistatus"},
  };
  for (const auto& c : cases) {
    TDavListing l;
    const std::string why = Read(c.xml, l);
    EXPECT_NE(why.find(c.why), std::string::npos) << why << " for " << c.xml.substr(0, 80);
    EXPECT_TRUE(l.Members.empty());
  }
}

TEST(Multistatus, AnswerCutShortIsTold) {
  EXPECT_TRUE(ClosesMultistatus("<d:multistatus xmlns:d=\"DAV:\"></d:multistatus>\r\n"));
  EXPECT_TRUE(ClosesMultistatus("<multistatus xmlns=\"DAV:\"><response/></multistatus >"));
  EXPECT_FALSE(ClosesMultistatus("<multistatus xmlns=\"DAV:\"><response><href>/c/a.ics</href>"));
  EXPECT_FALSE(ClosesMultistatus("<multistatus xmlns=\"DAV:\"><response></response></multista"));
  EXPECT_FALSE(ClosesMultistatus("<html></html>"));
  EXPECT_FALSE(ClosesMultistatus(""));
}

TEST(Multistatus, StatusLines) {
  EXPECT_EQ(StatusOfLine("HTTP/1.1 404 Not Found"), 404);
  EXPECT_EQ(StatusOfLine("HTTP/1.1 200 OK"), 200);
  EXPECT_EQ(StatusOfLine("HTTP/1.1 2x0"), 0);
  EXPECT_EQ(StatusOfLine("garbage"), 0);
}

}  // namespace
}  // namespace zel
