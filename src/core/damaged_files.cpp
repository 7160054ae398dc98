/*
 * Handles a damaged file that could not be copied aside by showing the user an error box.
 * KeepAsideOrTell runs the copy, reports a failure in that same box, and passes the failure flag
 * back to its caller.
 */
#include "core/damaged_files.h"

#include "core/app_core.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"

namespace zel {

void TellIfNotKeptAside(AppCore& app, const std::string& path, const AsideResult& aside) {
  if (!aside.Failed) return;
  const Texts& t = TextsOf(app.Edition);
  const auto& parts = t.NotKeptAsideTexts;
  // The edition's three text parts go around the damaged file's path and the intended copy's path,
  // both converted from UTF-8 to the edition's code page.
  const std::string text = parts[0] + FromUtf8(app.Edition, path) + parts[1] +
                           FromUtf8(app.Edition, aside.Aside) + parts[2];
  app.Os.ShowMessage(app.Os.MainWindow(), text, t.AppCaption, kMbIconError);
}

bool KeepAsideOrTell(AppCore& app, const std::string& path) {
  const AsideResult aside = KeepAside(app.Os, path);
  TellIfNotKeptAside(app, path, aside);
  return aside.Failed;
}

}  // namespace zel
