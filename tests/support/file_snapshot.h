// What a file is, to check that a run left it alone; and the temporary files
// a run may have left behind.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/whole_file.h"

namespace tc::test_support {

// The kind of the entry at "path" (a link not followed) and, by kind, its
// bytes, the target of a link or the entries of a directory. A named pipe or a
// device is never opened.
inline std::string Snapshot(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  std::string shot = std::to_string(static_cast<int>(status.type())) + ":";
  if (fs::is_symlink(status)) return shot + fs::read_symlink(path, error).string();
  if (fs::is_regular_file(status)) return shot + ReadFileOrEmpty(path);
  if (fs::is_directory(status)) {
    for (const auto& entry : fs::recursive_directory_iterator(path, error)) {
      shot += entry.path().lexically_relative(path).string() + "=" + Snapshot(entry.path()) + ";";
    }
  }
  return shot;
}

// The names of the hidden temporary files (".NAME.PID-N.tmp") in "dir".
inline std::string TemporaryFilesLeft(const std::filesystem::path& dir) {
  std::string left;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name[0] == '.' && name.substr(name.size() - 4) == ".tmp") {
      left += name + " ";
    }
  }
  return left;
}

}  // namespace tc::test_support
