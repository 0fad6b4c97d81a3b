#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The game's file access. Names may use '\' or '/' (the data files name each other the Windows
// way). A relative name is read from the user's folder first, then from the game's data folder;
// writes, deletions and searches always go to the user's folder, so installed data stays
// read-only. Absolute names are used as they are.
//
//   user folder:  $SALTMERE_USER_DIR, else $XDG_DATA_HOME/Quillfox/Saltmere,
//                 else ~/.local/share/Quillfox/Saltmere
//   data folder:  $SALTMERE_DATA_DIR, else the installed one (<exe dir>/../share/saltmere with
//                 the usual bin/ and share/; the build's install folders decide), else
//                 <exe dir>/gamedata (the build tree), else <exe dir>
//   config folder (settings): $SALTMERE_CONFIG_DIR, else $XDG_CONFIG_HOME/Quillfox/Saltmere,
//                 else ~/.config/Quillfox/Saltmere
namespace Platform {

std::string NormalizeSeparators(const std::string& name);  // '\' -> '/', doubled '/' folded
std::string UserDir();
std::string DataDir();
std::string ConfigDir();
// The running program's own file, as an absolute path; "" when the system cannot tell.
std::string ExecutablePath();

// The real path a read of `name` opens: the user's copy if present, else the data folder's
// (which need not exist). Absolute names come back normalised only.
std::string ResolveRead(const std::string& name);
// The real path a write of `name` goes to, in the user's folder; its parent folders are made.
std::string ResolveWrite(const std::string& name);

bool FileExists(const std::string& name);  // through ResolveRead
[[nodiscard]] bool ReadFile(const std::string& name, std::vector<uint8_t>& out);
// Writes to a temporary file beside the target (a name of its own per process and call),
// flushes it to disk, renames it over the target and flushes the folder, so a crash or a full
// disk never leaves a half-written file. Temporary files that killed writers left beside the
// target are removed. False on any failure before the rename.
[[nodiscard]] bool WriteFileAtomic(const std::string& name, const void* data, size_t size);
// A name beside `target` for writing it before a rename: "<target>.tmp.<pid>.<count>", so that
// two processes or threads writing the same file never share one.
std::string TemporaryNameFor(const std::string& target);
bool DeleteFile(const std::string& name);              // in the user's folder
bool RenameFile(const std::string& from, const std::string& to);  // both in the user's folder
// Seconds since the Unix epoch of the file's last modification (through ResolveRead); -1 if none.
int64_t FileModifiedTime(const std::string& name);
// Names (not paths) of the files in a folder of the user's folder matching a '*' / '?' pattern.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern);

}  // namespace Platform
