#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace Platform {

namespace {

std::string EnvOr(const char* var, const std::string& fallback) {
  const char* v = std::getenv(var);
  return (v && *v) ? std::string(v) : fallback;
}

std::string HomeSub(const char* xdgVar, const char* homeRelative) {
  std::string base = EnvOr(xdgVar, "");
  if (base.empty()) base = EnvOr("HOME", ".") + "/" + homeRelative;
  return base + "/Quillfox/Saltmere";
}

fs::path ExecutableDir() {
  std::string exe = ExecutablePath();
  return exe.empty() ? fs::current_path() : fs::path(exe).parent_path();
}

bool IsAbsolute(const std::string& normalized) { return !normalized.empty() && normalized[0] == '/'; }

bool WildcardMatch(const char* pattern, const char* text) {
  for (; *pattern; ++pattern, ++text) {
    if (*pattern == '*') {
      for (const char* t = text;; ++t) {
        if (WildcardMatch(pattern + 1, t)) return true;
        if (!*t) return false;
      }
    }
    if (!*text || (*pattern != '?' && *pattern != *text)) return false;
  }
  return *text == 0;
}

// One of the temporary names left by a killed process can only be met again by a process given
// the same pid, which may overwrite it.
constexpr const char* kTempMark = ".tmp.";

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void SyncFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// A writer killed mid-save leaves its temporary file behind; once that process is gone nobody
// can finish it, so the next successful save of the same file removes it. Files of live
// processes are left alone: they may be saving right now.
void RemoveDeadWritersTemps(const std::string& target) {
  const fs::path targetPath(target);
  const std::string prefix = targetPath.filename().string() + kTempMark;
  std::error_code ec;
  for (fs::directory_iterator it(targetPath.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.compare(0, prefix.size(), prefix) != 0) continue;
    const long pid = std::strtol(file.c_str() + prefix.size(), nullptr, 10);
    std::error_code ignored;
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      fs::remove(it->path(), ignored);
  }
}

}  // namespace

std::string TemporaryNameFor(const std::string& target) {
  static std::atomic<unsigned> count{0};
  return target + kTempMark + std::to_string(::getpid()) + "." + std::to_string(count++);
}

std::string NormalizeSeparators(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

std::string ExecutablePath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string UserDir() {
  return EnvOr("SALTMERE_USER_DIR", HomeSub("XDG_DATA_HOME", ".local/share"));
}

std::string ConfigDir() {
  return EnvOr("SALTMERE_CONFIG_DIR", HomeSub("XDG_CONFIG_HOME", ".config"));
}

std::string DataDir() {
  static const std::string cached = [] {
    std::string env = EnvOr("SALTMERE_DATA_DIR", "");
    if (!env.empty()) return env;
    fs::path exe = ExecutableDir();
    for (fs::path candidate : {exe / SALTMERE_DATA_FROM_BIN, exe / "gamedata"}) {
      std::error_code ec;
      if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
    }
    return exe.string();
  }();
  return cached;
}

std::string ResolveRead(const std::string& name) {
  std::string n = NormalizeSeparators(name);
  if (IsAbsolute(n)) return n;
  std::string user = UserDir() + "/" + n;
  std::error_code ec;
  if (fs::exists(user, ec)) return user;
  return DataDir() + "/" + n;
}

std::string ResolveWrite(const std::string& name) {
  std::string n = NormalizeSeparators(name);
  fs::path p = IsAbsolute(n) ? fs::path(n) : fs::path(UserDir()) / n;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  return p.string();
}

bool FileExists(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(ResolveRead(name), ec);
}

bool ReadFile(const std::string& name, std::vector<uint8_t>& out) {
  const std::string path = ResolveRead(name);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;  // reading a folder would throw
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // One read of the size the file has (a file that grows meanwhile is read to its new end).
  const auto size = fs::file_size(path, ec);
  out.resize(ec ? 0 : static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(in.gcount()));
  if (in) out.insert(out.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFileAtomic(const std::string& name, const void* data, size_t size) {
  const std::string target = ResolveWrite(name);
  const std::string temp = TemporaryNameFor(target);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The new name reaches the disk only with its folder. Without this a power cut could bring
  // back the old file, still whole; the save has happened as far as this process can tell, so
  // a failure here is not reported.
  SyncFolderOf(target);
  RemoveDeadWritersTemps(target);
  return true;
}

bool DeleteFile(const std::string& name) {
  std::error_code ec;
  return fs::remove(ResolveWrite(name), ec);
}

bool RenameFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(ResolveWrite(from), ResolveWrite(to), ec);
  return !ec;
}

int64_t FileModifiedTime(const std::string& name) {
  struct stat st;
  if (::stat(ResolveRead(name).c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtime);
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::path dir = fs::path(UserDir()) / NormalizeSeparators(folder);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (it->is_regular_file(ec) && WildcardMatch(pattern.c_str(), n.c_str())) names.push_back(n);
  }
  return names;
}

}  // namespace Platform
