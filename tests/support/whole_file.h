// Whole files for the test harnesses: read at once, written at once.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tc::test_support {

// The bytes of a file; nothing when it cannot be opened.
inline std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of a file; empty when it cannot be opened.
inline std::string ReadFileOrEmpty(const std::filesystem::path& path) {
  return ReadFile(path).value_or(std::string());
}

// Makes the file hold exactly these bytes; false when that failed.
inline bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace tc::test_support
