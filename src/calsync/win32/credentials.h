// The sync's password in the Windows Credential Manager of the current user
// (a generic credential kept on this computer). It is never written to a
// file, a log or a message; the program holds it only for a pass.
#pragma once

#include <string>

namespace zel {

// True on failure. `user` and `password` are UTF-8.
bool StoreSyncPassword(const std::string& user, const std::string& password);
// False when none is stored.
bool ReadSyncPassword(std::string& password);
void ForgetSyncPassword();

}  // namespace zel
