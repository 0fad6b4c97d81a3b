// Opening web pages: the browser's taking the foreground counts as success (see
// ProcessMessage); TimerTick gives up after eight seconds without it.
#include <cstdio>
#include <string>
#include <vector>

#include "framework/app/TemplatePage.h"
#include "framework/app/ZestralApp.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Rand.h"

namespace Zestral {

bool ZestralApp::OpenURL(const std::string& url, bool shutdownWhenOpened) {
  // A second request for the URL already being opened reports success without calling the backend
  // again, so the timeout tick is not reset.
  if (mIsOpeningUrl && url == mOpeningUrl) return true;
  mIsOpeningUrl = true;
  mShutdownOnUrlOpened = shutdownWhenOpened;
  mOpeningUrl = url;
  mOpeningUrlTick = Platform::TickCount();
  // mIsOpeningUrl stays set after a true result until UrlOpened or UrlOpenFailed clears it.
  if (Platform::GetBackend().OpenUrl(url)) return true;
  UrlOpenFailed(url);
  return false;
}

void ZestralApp::UrlOpenFailed(const std::string&) { mIsOpeningUrl = false; }

void ZestralApp::UrlOpened(const std::string&) {
  mIsOpeningUrl = false;
  // The application quits only when the caller asked for that, and only once the browser has the
  // page.
  if (mShutdownOnUrlOpened) {
    mQuitAfterUrl = true;
    Shutdown();
  }
}

void ZestralApp::OpenTemplatePage(const std::string& templateFile,
                                  const std::map<std::string, std::string>& variables) {
  // Pages written by earlier calls are removed before a new one is made.
  for (const std::string& old : Platform::FindFiles("temp", "tpl*.html"))
    Platform::DeleteFile("temp/" + old);
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(templateFile, bytes)) return;
  char name[32];
  // A random four-digit number names the page: rand() 123456 gives tpl3456.html, and 120007 gives
  // tpl0007.html.
  std::snprintf(name, sizeof name, "temp/tpl%04d.html", Platform::rand() % 10000);
  std::string page = FillTemplate(std::string(bytes.begin(), bytes.end()), variables);
  if (!Platform::WriteFileAtomic(name, page.data(), page.size())) return;
  OpenURL(Platform::ResolveWrite(name));
}

}  // namespace Zestral
