#pragma once
#include <string>

namespace Platform {

// Starts xdg-open on the URL with posix_spawn (no shell, so the URL is never interpreted) and
// does not wait for it. False when it could not be started or the URL is empty or starts
// with '-' (it would be read as an option).
bool SpawnUrlOpener(const std::string& url);

}  // namespace Platform
