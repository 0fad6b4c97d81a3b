/*
 * Keeps the process's single backend in a global. GetBackend makes it on first use from the
 * SALTMERE_HEADLESS environment variable; SelectBackend chooses it explicitly, replacing any
 * earlier one. GetHeadlessBackend returns the concrete headless type, or null.
 */
#include "platform/Backend.h"

#include <cstdlib>
#include <cstring>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace Platform {

namespace {

std::unique_ptr<Backend> gBackend;

BackendKind KindFromEnvironment() {
  const char* v = std::getenv("SALTMERE_HEADLESS");
  // Only the exact value "1" selects headless; "0", "true" or an empty value give SDL.
  return (v && std::strcmp(v, "1") == 0) ? BackendKind::HEADLESS : BackendKind::SDL;
}

}  // namespace

Backend& SelectBackend(BackendKind kind) {
  gBackend.reset();  // the old one first: the headless backend owns the clock source
  if (kind == BackendKind::HEADLESS) {
    gBackend = std::make_unique<HeadlessBackend>();
  } else {
    gBackend = std::make_unique<SdlBackend>();
  }
  return *gBackend;
}

Backend& GetBackend() {
  if (!gBackend) SelectBackend(KindFromEnvironment());
  return *gBackend;
}

HeadlessBackend* GetHeadlessBackend() {
  // IsHeadless is checked first, because static_cast does not check the object's type.
  return gBackend && gBackend->IsHeadless() ? static_cast<HeadlessBackend*>(gBackend.get())
                                            : nullptr;
}

}  // namespace Platform
