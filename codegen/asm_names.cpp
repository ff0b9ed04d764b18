#include "codegen/asm_names.h"

#include <algorithm>
#include <array>

#include "asm8086/reserved_words.h"

namespace tc {
namespace {

// clang-format off
// Names the output itself defines: segments, procedures and the labels of
// the runtime routines (upper case).
constexpr std::string_view kOwnNames[] = {
    "STACKSG", "DATASG", "CODESG", "BEGIN", "ENDPRG", "KOMPILER",
    "WRITEPIXEL", "WRITEPRJAMAJALINE", "WRITELINE", "DELTAFORCIRCLE", "WRITECIRCLE",
    "WRITERECTANGLE", "FLOOD",
    "Y2BOLSHEY1", "SHETCHUKVERTIKAL", "VERTIKALLINE", "ENDPRJAMLINE", "NERAVNOX1X2",
    "X2BOLSHEX1", "SHETCHUKHORIZONT", "HORIZONTALLINE",
    "G1LINE", "G2LINE", "ESIGNX1X2LINE", "GSIGNX1X2LINE", "NEXTSIGN1", "ESIGNY1Y2LINE",
    "GSIGNY1Y2LINE", "NEXTSIGN2", "NOTSWAP", "AFTERSWAP", "NOTDEC05", "NEXTPIXELOFLINE",
    "WHILEINLINE", "ENDIF1INLINE", "ENDWHILEINLINE", "ENDIF2INLINE", "COOLJMPINLINE", "ENDLINE",
    "STARTCIRCLE", "DELTAINCIRCLE", "DI1INCIRCLE", "DELTASTRIHINCIRCLE", "DI2INCIRCLE",
    "NEXTCIRCLE", "ENDCIRCLE",
    "PUSHINFLOOD", "PUSHEDINFLOOD", "FULLINFLOOD", "CLEARINFLOOD", "CLEAREDINFLOOD",
    "MARKINFLOOD", "FILLINFLOOD", "SPANINFLOOD", "TAKEINFLOOD", "LEFTINFLOOD", "LEFTENDINFLOOD",
    "RIGHTSTARTINFLOOD", "RIGHTINFLOOD", "RIGHTENDINFLOOD", "SKIPINFLOOD", "NEXTINFLOOD",
    "TESTINFLOOD", "FOUNDINFLOOD", "NOFILLINFLOOD", "SEEDINFLOOD", "RESCANINFLOOD",
    "SCANINFLOOD", "BITSINFLOOD", "LOWBITINFLOOD", "BITINFLOOD", "ENDFLOOD",
    // labels of the fill routine of earlier versions: still spelt with "_",
    // so that programs using these names keep their output
    "WHILEINFLOOD", "CVZAL", "STECKNOTNIL1", "STECKNIL", "NOTFLAG", "NEXTIFINFLOOD1",
    "NEXTIFINFLOOD2", "NEXTIFINFLOOD3", "NEXTIFINFLOOD4", "NILINSTECK",
};

// Families of numbered labels: the text followed by decimal digits.
constexpr std::string_view kNumberedFamilies[] = {
    "COOLJMP", "THEN", "AFTERTHEN", "AFTERELSE", "FOR", "ENDFOR", "LITERALTOPER", "CHISTKA",
    "POLOGIT", "NOTOTR", "INPUTSYMBOL", "ENDINPUT", "ENDREAD", "METKAREAD", "NEGREAD",
    "NERAVNOX1X2GLOBAL", "NERAVNOY1Y2GLOBAL", "ENDALLLINE", "NOTMINUS", "KEEPKEY", "RUBOUT",
    "REFUSE", "SHOWEDIT",
};
// clang-format on

std::string UpperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return upper;
}

bool IsNumberedLabel(std::string_view upper) {
  for (std::string_view family : kNumberedFamilies) {
    if (upper.size() > family.size() && upper.substr(0, family.size()) == family &&
        std::all_of(upper.begin() + static_cast<std::ptrdiff_t>(family.size()), upper.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      return true;
    }
  }
  return false;
}

bool NeedsOwnSpelling(std::string_view upper) {
  if (asm8086::IsReservedWord(upper)) return true;
  if (std::find(std::begin(kOwnNames), std::end(kOwnNames), upper) != std::end(kOwnNames)) {
    return true;
  }
  return IsNumberedLabel(upper);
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
