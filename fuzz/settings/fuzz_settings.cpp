// Any bytes as the settings file: reading keeps what it can and never fails, and what it kept
// writes out to a text that reads back to the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Platform::SettingsStore store;
  store.LoadText(std::string(reinterpret_cast<const char*>(data), size));
  const std::string text = store.SaveText();
  Platform::SettingsStore again;
  again.LoadText(text);
  if (again.SaveText() != text) std::abort();
  return 0;
}
