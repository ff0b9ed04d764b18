#include "codegen/asm_names.h"

#include <algorithm>
#include <string>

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

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

bool IsFrameOrRetiredName(std::string_view name) {
  for (std::string_view own : kFrameNames) {
    if (EqualIgnoringCase(name, own)) return true;
  }
  for (std::string_view own : kRetiredNames) {
    if (EqualIgnoringCase(name, own)) return true;
  }
  return false;
}

bool IsRoutineName(std::string_view name) {
  const OwnNameList own = RoutineOwnNames();
  return std::binary_search(
      own.names, own.names + own.count, name,
      [](std::string_view a, std::string_view b) { return CompareIgnoringCase(a, b) < 0; });
}

// A family's name followed by digits only ("thEN12").
bool IsNumberedLabel(std::string_view name) {
  if (name.empty() || name.back() < '0' || name.back() > '9') return false;
  for (const FamilyName& entry : kFamilyNames) {
    const std::size_t length = entry.name.size();
    if (name.size() > length && EqualIgnoringCase(name.substr(0, length), entry.name) &&
        std::all_of(name.begin() + static_cast<std::ptrdiff_t>(length), name.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      return true;
    }
  }
  return false;
}

bool NeedsOwnSpelling(std::string_view name) {
  return asm8086::IsReservedWord(name) || IsFrameOrRetiredName(name) || IsRoutineName(name) ||
         IsNumberedLabel(name);
}

}  // namespace

std::string AssemblerName(std::string_view name) {
  if (NeedsOwnSpelling(name)) {
    std::string own = "_";
    own += name;
    return own;
  }
  return std::string(name);
}

}  // namespace tc
