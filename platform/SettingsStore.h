#pragma once
#include <cstdint>
#include <map>
#include <string>

// Typed values (32-bit ints and strings) by name, kept in a text file in the config folder
// (Platform::ConfigDir(), settings.txt) in place of the registry key the framework was written
// for. A damaged file gives what could be read from it (defaults for the rest), never an error
// that stops the program; saving replaces the file atomically.
namespace Platform {

class SettingsStore {
 public:
  // Reads the file. False when there is none: the caller then keeps its defaults.
  [[nodiscard]] bool Load();
  // Writes every value, replacing the file in one step. False on failure (nothing changes).
  [[nodiscard]] bool Save() const;
  // The file's contents without the file: Load and Save go through these.
  void LoadText(const std::string& contents);
  std::string SaveText() const;

  // False (value untouched) when the name is missing or holds the other type.
  bool GetInt(const std::string& name, int32_t& value) const;
  bool GetString(const std::string& name, std::string& value) const;
  void SetInt(const std::string& name, int32_t value);
  void SetString(const std::string& name, const std::string& value);
  void Remove(const std::string& name);

  static std::string FilePath();

 private:
  struct Value {
    bool isInt = true;
    int32_t number = 0;
    std::string text;
  };
  std::map<std::string, Value> mValues;
};

}  // namespace Platform
