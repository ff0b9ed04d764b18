#include "codegen/asm_names.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "asm8086/reserved_words.h"
#include "codegen/labels.h"
#include "codegen/runtime_routines.h"

namespace tc {
namespace {

// Names the output itself defines besides the routines: segments, the main
// procedure, the exit label and the title.
constexpr std::string_view kFrameNames[] = {"STACKSG", "DATASG", "CODESG",
                                            "BEGIN",   "ENDPRG", "KOMPILER"};
// Labels of the fill routine of earlier versions: still spelt with "_", so
// that programs using these names keep their output.
constexpr std::string_view kRetiredNames[] = {
    "WHILEINFLOOD",   "CVZAL",          "STECKNOTNIL1",   "STECKNIL",       "NOTFLAG",
    "NEXTIFINFLOOD1", "NEXTIFINFLOOD2", "NEXTIFINFLOOD3", "NEXTIFINFLOOD4", "NILINSTECK",
};

std::string UpperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return upper;
}

// The names the output defines, in upper case: the frame's, the retired
// ones, and the routines' procedures and labels.
const std::unordered_set<std::string>& OwnNames() {
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> found;
    for (std::string_view name : kFrameNames) found.emplace(name);
    for (std::string_view name : kRetiredNames) found.emplace(name);
    for (const RuntimeRoutine& routine : kRuntimeRoutines) {
      found.insert(UpperCase(routine.head.substr(0, routine.head.find(' '))));
      ForEachLine(routine, [&](std::string_view line) {
        if (line.back() == ':') found.insert(UpperCase(line.substr(0, line.size() - 1)));
      });
    }
    return found;
  }();
  return names;
}

// The numbered label families' names, in upper case.
const std::vector<std::string>& FamilyNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    for (const FamilyName& entry : kFamilyNames) found.push_back(UpperCase(entry.name));
    return found;
  }();
  return names;
}

bool IsNumberedLabel(std::string_view upper) {
  for (const std::string& family : FamilyNames()) {
    if (upper.size() > family.size() && upper.substr(0, family.size()) == family &&
        std::all_of(upper.begin() + static_cast<std::ptrdiff_t>(family.size()), upper.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      return true;
    }
  }
  return false;
}

bool NeedsOwnSpelling(const std::string& upper) {
  return asm8086::IsReservedWord(upper) || OwnNames().count(upper) != 0 || IsNumberedLabel(upper);
}

}  // namespace

std::string AssemblerName(std::string_view name) {
  if (NeedsOwnSpelling(UpperCase(name))) {
    std::string own = "_";
    own += name;
    return own;
  }
  return std::string(name);
}

}  // namespace tc
