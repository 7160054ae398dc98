#include <gtest/gtest.h>

#include "calsync/dav_address.h"

namespace zel {
namespace {

TEST(DavAddress, UsableAddresses) {
  const struct {
    const char* url;
    bool secure;
    const char* host;
    int port;
    const char* path;
  } cases[] = {
      {"https://cal.example/alice/work/", true, "cal.example", 443, "/alice/work/"},
      {"HTTPS://cal.example:8443/dav/cal", true, "cal.example", 8443, "/dav/cal/"},
      {"http://127.0.0.1:5232/alice/zel/", false, "127.0.0.1", 5232, "/alice/zel/"},
      {"http://localhost/c/", false, "localhost", 80, "/c/"},
      {"http://[::1]:5232/c/", false, "::1", 5232, "/c/"},
      {"https://cal.example", true, "cal.example", 443, "/"},
  };
  for (const auto& c : cases) {
    TDavAddress a;
    EXPECT_EQ(ParseDavAddress(c.url, a), std::nullopt) << c.url;
    EXPECT_EQ(a.Secure, c.secure) << c.url;
    EXPECT_EQ(a.Host, c.host) << c.url;
    EXPECT_EQ(a.Port, c.port) << c.url;
    EXPECT_EQ(a.Path, c.path) << c.url;
  }
}

TEST(DavAddress, RefusedAddressesSayWhy) {
  const struct {
    const char* url;
    SyncSay why;
  } cases[] = {
      {"http://cal.example/c/", SyncSay::PlainHttpOnlyHere},  // the password would cross the network readable
      {"http://127.0.0.1.evil.example/c/", SyncSay::PlainHttpOnlyHere},
      {"http://192.168.1.2/c/", SyncSay::PlainHttpOnlyHere},
      {"https://alice:secret@cal.example/c/", SyncSay::AddressHoldsCredentials},
      {"ftp://cal.example/c/", SyncSay::AddressScheme},
      {"cal.example/c/", SyncSay::AddressScheme},
      {"https://cal.example:99999/c/", SyncSay::BrokenPort},
      {"https://cal.example:/c/", SyncSay::BrokenPort},
      {"https://:443/c/", SyncSay::NoHost},
      {"https://[::1/c/", SyncSay::BrokenHost},
      {"https://cal.example/c/?x=1", SyncSay::AddressHoldsQuery},
  };
  for (const auto& c : cases) {
    TDavAddress a;
    EXPECT_EQ(ParseDavAddress(c.url, a), c.why) << c.url;
  }
}

TEST(DavAddress, RedirectsStayOnTheSameSchemeAndHost) {
  TDavAddress from;
  ASSERT_EQ(ParseDavAddress("https://cal.example/alice/work/", from), std::nullopt);
  const struct {
    const char* location;
    bool allowed;
    const char* path;
  } cases[] = {
      {"/alice/work2/", true, "/alice/work2/"},
      {"https://cal.example/x/y.ics", true, "/x/y.ics"},
      {"https://CAL.example:443/x/", true, "/x/"},
      {"http://cal.example/x/", false, ""},
      {"https://other.example/x/", false, ""},
      {"https://cal.example:8443/x/", false, ""},
      {"//other.example/x/", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    std::string path;
    EXPECT_EQ(RedirectAllowed(from, c.location, path), c.allowed) << c.location;
    if (c.allowed) {
      EXPECT_EQ(path, c.path) << c.location;
    }
  }
}

TEST(DavAddress, MemberNames) {
  EXPECT_EQ(MemberName("/alice/zel/phone-1.ics"), "phone-1.ics");
  EXPECT_EQ(MemberName("https://cal.example/alice/zel/a%20b.ics"), "a%20b.ics");
  EXPECT_EQ(MemberName("/alice/zel/"), "");
  EXPECT_EQ(MemberName("/alice/zel/.."), "");
  EXPECT_EQ(MemberName(""), "");
}

TEST(DavAddress, Base64OfRfc4648) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
      {"alice:\xD0\xBF", "YWxpY2U60L8="}};
  for (const auto& [in, out] : cases) EXPECT_EQ(Base64(in), out) << in;
}

}  // namespace
}  // namespace zel
