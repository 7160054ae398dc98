/*
 * Keeps one generic credential under a fixed target name. The user name goes in as UTF-16 and the
 * password as its UTF-8 bytes, which are read back byte for byte.
 */
#include "calsync/win32/credentials.h"

#include <windows.h>
#include <wincred.h>

#include "seam/win32/wide_path.h"

namespace zel {
namespace {

// One credential for the program: it syncs with one collection.
constexpr const wchar_t* kTarget = L"Zelmora/CalDAV";

}  // namespace

bool StoreSyncPassword(const std::string& user, const std::string& password) {
  std::wstring name = WideFromUtf8(user);
  std::string blob = password;
  CREDENTIALW c{};
  c.Type = CRED_TYPE_GENERIC;
  c.TargetName = const_cast<wchar_t*>(kTarget);
  c.UserName = name.data();
  c.CredentialBlobSize = static_cast<DWORD>(blob.size());
  c.CredentialBlob = reinterpret_cast<BYTE*>(blob.data());
  c.Persist = CRED_PERSIST_LOCAL_MACHINE;
  const bool failed = !CredWriteW(&c, 0);
  // The copy handed to CredWriteW is wiped whether the write succeeded or not.
  SecureZeroMemory(blob.data(), blob.size());
  return failed;
}

bool ReadSyncPassword(std::string& password) {
  CREDENTIALW* c = nullptr;
  // The stored user name is not compared: whatever credential sits under the target is returned.
  if (!CredReadW(kTarget, CRED_TYPE_GENERIC, 0, &c)) return false;
  password.assign(reinterpret_cast<const char*>(c->CredentialBlob), c->CredentialBlobSize);
  SecureZeroMemory(c->CredentialBlob, c->CredentialBlobSize);
  CredFree(c);
  return true;
}

void ForgetSyncPassword() { CredDeleteW(kTarget, CRED_TYPE_GENERIC, 0); }

}  // namespace zel
