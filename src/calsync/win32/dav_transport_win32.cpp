// WinHTTP for the requests, XmlLite for the multistatus answers.
#include <windows.h>
#include <winhttp.h>

#include <string>
#include <vector>

#include "calsync/dav_address.h"
#include "calsync/sync_texts.h"
#include "calsync/dav_transport.h"
#include "calsync/win32/multistatus_xml.h"
#include "seam/utf.h"

namespace zel {
namespace {

// Answer size caps for SendOnce: a listing may take 32 MB and a single object 1 MB, which the
// AnswerTooLarge text reports as 32768 and 1024 KB.
constexpr std::size_t kMaxListing = 32u << 20;  // 1000 events list in well under 1 MB
constexpr std::size_t kMaxObject = 1u << 20;
// Send follows at most this many redirects, so one request goes out at most four times.
constexpr int kMaxRedirects = 3;

std::wstring Wide(const std::string& utf8) {
  const std::u16string w = Utf8ToUtf16(utf8);
  return std::wstring(w.begin(), w.end());
}
std::string Narrow(const wchar_t* w, std::size_t n) {
  return Utf16ToUtf8(std::u16string(w, w + n));
}

// Maps a WinHTTP or system error to the user's sentence. The TLS and certificate failures all
// share one sentence with the number attached, and any unlisted error falls to NoAnswer with its
// number.
std::string NoAnswer(Edition edition, DWORD error) {
  switch (error) {
    case ERROR_WINHTTP_CANNOT_CONNECT: return SyncSentence(edition, SyncSay::NoConnection);
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return SyncSentence(edition, SyncSay::NameNotFound);
    case ERROR_WINHTTP_TIMEOUT: return SyncSentence(edition, SyncSay::NoAnswerInTime);
    case ERROR_WINHTTP_CONNECTION_ERROR: return SyncSentence(edition, SyncSay::ConnectionBroke);
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      return SyncSentence(edition, SyncSay::CertificateRefused, {std::to_string(error)});
    default: return SyncSentence(edition, SyncSay::NoAnswer, {std::to_string(error)});
  }
}

// Closes one request handle when it leaves scope, so every early return in SendOnce releases it;
// copying is deleted so that no handle is closed twice.
class Handle {
 public:
  explicit Handle(HINTERNET h = nullptr) : h_(h) {}
  ~Handle() {
    if (h_) WinHttpCloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HINTERNET get() const { return h_; }

 private:
  HINTERNET h_;
};

struct Answer {
  TDavResult Result;
  std::string Location;
};

class WinHttpDav : public DavClient {
 public:
  // The Basic credentials header is built once and sent with every request. A failed open leaves
  // session_ or connect_ null, which SendOnce then reports as no answer on each call.
  WinHttpDav(Edition edition, const TDavAddress& address, const std::string& user, const std::string& password)
      : edition_(edition),
        address_(address),
        auth_(L"Authorization: Basic " + Wide(Base64(user + ":" + password)) + L"\r\n") {
    session_ = WinHttpOpen(L"Zelmora", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                           WINHTTP_NO_PROXY_BYPASS, 0);
    if (session_) {
      // Timeouts in milliseconds: 10 s to resolve and to connect, 30 s to send and to receive.
      WinHttpSetTimeouts(session_, 10000, 10000, 30000, 30000);
      connect_ = WinHttpConnect(session_, Wide(address_.Host).c_str(),
                                static_cast<INTERNET_PORT>(address_.Port), 0);
    }
  }
  ~WinHttpDav() override {
    SecureZeroMemory(auth_.data(), auth_.size() * sizeof(wchar_t));
    if (connect_) WinHttpCloseHandle(connect_);
    if (session_) WinHttpCloseHandle(session_);
  }

  // Lists the collection's ETags. It sends a sync-collection REPORT with the stored token, then,
  // as needed, a REPORT without a token, a login probe or a Depth 1 PROPFIND. out stays empty
  // unless a 207 body parses.
  TDavResult List(const std::string& token, TDavListing& out) override {
    out = TDavListing{};
    const std::string report =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
        XmlEscape(token) + "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
        "</d:sync-collection>";
    TDavResult r = Send(L"REPORT", address_.Path, L"Content-Type: application/xml; charset=utf-8\r\n",
                        report, kMaxListing);
    // A token the server no longer knows: from the start.
    if (!token.empty() && (r.Status == 403 || r.Status == 409) )
      r = Send(L"REPORT", address_.Path, L"Content-Type: application/xml; charset=utf-8\r\n",
               report.substr(0, report.find("<d:sync-token>")) + "<d:sync-token/>" +
                   report.substr(report.find("<d:sync-level>")),
               kMaxListing);
    if (r.Status == 0) {
      // A server that refuses the login may close the connection before it
      // has read the request's body, which then looks like no answer; a
      // request without a body hears the refusal.
      const int probe = Send(L"PROPFIND", address_.Path, L"Depth: 0\r\n", "", kMaxListing).Status;
      // Only a 401 or 403 from the probe replaces the no-answer result, and then with an empty
      // message, so the status alone tells the caller.
      return probe == 401 || probe == 403 ? TDavResult{probe, "", "", ""} : r;
    }
    bool delta = !token.empty() && r.Status == 207;
    // Any REPORT answer other than 207, a transport failure or 401 (405, for example) gets a plain
    // PROPFIND instead, and that answer never counts as a delta.
    if (r.Status != 207 && r.Status != 0 && r.Status != 401) {
      r = Send(L"PROPFIND", address_.Path, L"Depth: 1\r\nContent-Type: application/xml; charset=utf-8\r\n",
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
               "<d:getetag/></d:prop></d:propfind>",
               kMaxListing);
      delta = false;
    }
    if (r.Status != 207) return r;
    const std::string why = ReadMultistatusXml(edition_, r.Body, out);
    r.Body.clear();
    if (!why.empty()) {
      out = TDavListing{};
      // A parse failure is reported as status 0 with the reader's reason, the same way as a
      // transport failure.
      return {0, why, "", ""};
    }
    out.Delta = delta;
    return r;
  }

  TDavResult Get(const std::string& name) override {
    return Send(L"GET", address_.Path + name, L"Accept: text/calendar\r\n", "", kMaxObject);
  }

  TDavResult Put(const std::string& name, const std::string& body, const std::string& ifMatch) override {
    std::wstring headers = L"Content-Type: text/calendar; charset=utf-8\r\n";
    // With no ETag known, the PUT may only create: If-None-Match: * makes the server refuse it
    // when the resource already exists.
    headers += ifMatch.empty() ? L"If-None-Match: *\r\n" : L"If-Match: " + Wide(ifMatch) + L"\r\n";
    return Send(L"PUT", address_.Path + name, headers, body, kMaxObject);
  }

  TDavResult Delete(const std::string& name, const std::string& ifMatch) override {
    // The delete carries the last known ETag, so a server whose copy has changed refuses it.
    return Send(L"DELETE", address_.Path + name, L"If-Match: " + Wide(ifMatch) + L"\r\n", "", kMaxObject);
  }

 private:
  TDavResult Send(const wchar_t* verb, std::string path, const std::wstring& headers,
                  const std::string& body, std::size_t maxBody) {
    // Each hop sends again with the same verb, headers and body. A 301, 302, 307 or 308 is
    // followed only while RedirectAllowed accepts it, and the redirect at hop 3 is refused.
    for (int hop = 0;; ++hop) {
      Answer a = SendOnce(verb, path, headers, body, maxBody);
      const int s = a.Result.Status;
      if (s != 301 && s != 302 && s != 307 && s != 308) return a.Result;
      // path is this method's own copy and goes to RedirectAllowed on each hop; the next SendOnce
      // uses whatever path then holds.
      if (hop == kMaxRedirects || !RedirectAllowed(address_, a.Location, path))
        return {0, SyncSentence(edition_, SyncSay::RedirectRefused, {std::to_string(s)}), "", ""};
    }
  }

  Answer SendOnce(const wchar_t* verb, const std::string& path, const std::wstring& headers,
                  const std::string& body, std::size_t maxBody) {
    Answer a;
    // Every failure below returns status 0 with a message, which callers tell apart from any HTTP
    // answer.
    if (!connect_) {
      a.Result.Message = NoAnswer(edition_, GetLastError());
      return a;
    }
    Handle req(WinHttpOpenRequest(connect_, verb, Wide(path).c_str(), nullptr, WINHTTP_NO_REFERER,
                                  WINHTTP_DEFAULT_ACCEPT_TYPES, address_.Secure ? WINHTTP_FLAG_SECURE : 0));
    if (!req.get()) {
      a.Result.Message = NoAnswer(edition_, GetLastError());
      return a;
    }
    // WinHTTP must not follow redirects by itself, or Send could not check where they lead.
    DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(req.get(), WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
    const std::wstring all = auth_ + headers;
    if (!WinHttpSendRequest(req.get(), all.c_str(), static_cast<DWORD>(all.size()),
                            body.empty() ? WINHTTP_NO_REQUEST_DATA : const_cast<char*>(body.data()),
                            static_cast<DWORD>(body.size()), static_cast<DWORD>(body.size()), 0) ||
        !WinHttpReceiveResponse(req.get(), nullptr)) {
      a.Result.Message = NoAnswer(edition_, GetLastError());
      return a;
    }
    DWORD status = 0, size = sizeof status;
    WinHttpQueryHeaders(req.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                        WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
    a.Result.ETag = Header(req.get(), WINHTTP_QUERY_ETAG);
    a.Location = Header(req.get(), WINHTTP_QUERY_LOCATION);
    std::string data;
    for (;;) {
      DWORD available = 0;
      if (!WinHttpQueryDataAvailable(req.get(), &available)) {
        a.Result.Message = NoAnswer(edition_, GetLastError());
        return a;
      }
      if (available == 0) break;
      // The limit is checked before the buffer grows, so a body over maxBody is refused without
      // being read in full.
      if (data.size() + available > maxBody) {
        a.Result.Message = SyncSentence(edition_, SyncSay::AnswerTooLarge, {std::to_string(maxBody >> 10)});
        return a;
      }
      const std::size_t at = data.size();
      data.resize(at + available);
      DWORD read = 0;
      if (!WinHttpReadData(req.get(), &data[at], available, &read)) {
        a.Result.Message = NoAnswer(edition_, GetLastError());
        return a;
      }
      data.resize(at + read);
    }
    a.Result.Status = static_cast<int>(status);
    a.Result.Body = std::move(data);
    return a;
  }

  // A header value longer than the 1024-character buffer makes the query fail and so reads as
  // empty. The size comes back in bytes, hence the division.
  static std::string Header(HINTERNET req, DWORD which) {
    wchar_t buf[1024];
    DWORD size = sizeof buf;
    if (!WinHttpQueryHeaders(req, which, WINHTTP_HEADER_NAME_BY_INDEX, buf, &size, WINHTTP_NO_HEADER_INDEX))
      return {};
    return Narrow(buf, size / sizeof(wchar_t));
  }

  Edition edition_;
  TDavAddress address_;
  std::wstring auth_;
  HINTERNET session_ = nullptr;
  HINTERNET connect_ = nullptr;
};

}  // namespace

std::unique_ptr<DavClient> MakeDavTransport(Edition edition, const std::string& url, const std::string& user,
                                            const std::string& password, std::string& error) {
  TDavAddress address;
  // For an address that ParseDavAddress refuses, no client is made, error gets that sentence and
  // nothing is opened.
  if (const auto why = ParseDavAddress(url, address)) {
    error = SyncSentence(edition, *why);
    return nullptr;
  }
  return std::make_unique<WinHttpDav>(edition, address, user, password);
}

}  // namespace zel
