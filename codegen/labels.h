// The numbered labels of the generated code. The labels of one construct
// end in the number it takes from its family's counter ("Then7",
// "AfterTHEN7", "AfterELSE7"); each family counts on its own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codegen/emitter.h"
#include "support/enum_set.h"
#include "support/widths.h"

namespace tc {

enum class LabelFamily : std::uint8_t {
  kCoolJmp,       // the zero-divisor test of "/" and the closing jump of FOR
  kIf,            // Then, AfterTHEN, AfterELSE
  kFor,           // For, EndFor
  kStringCopy,    // LiteralToPer
  kNumberOutput,  // Chistka, Pologit, NotOtr
  kInput,         // the key loop and conversion of READ
  kLineDrawing,   // the choice between the straight and the sloping line
};
inline constexpr int kLabelFamilies = 7;
using LabelFamilies = EnumSet<LabelFamily>;

// The names of the numbered labels.
namespace label {
inline constexpr std::string_view kCoolJmp = "CoolJmp";
inline constexpr std::string_view kThen = "Then", kAfterThen = "AfterTHEN",
                                  kAfterElse = "AfterELSE";
inline constexpr std::string_view kFor = "For", kEndFor = "EndFor";
inline constexpr std::string_view kLiteralToPer = "LiteralToPer";
inline constexpr std::string_view kChistka = "Chistka", kPologit = "Pologit", kNotOtr = "NotOtr";
inline constexpr std::string_view kInputSymbol = "InputSymbol", kEndInput = "EndInput",
                                  kEndRead = "EndRead", kMetkaRead = "MetkaRead",
                                  kNegRead = "NegRead", kNotMinus = "NotMinus",
                                  kKeepKey = "KeepKey", kRubOut = "RubOut", kRefuse = "Refuse",
                                  kShowEdit = "ShowEdit";
inline constexpr std::string_view kNeRavnoX1X2 = "NeRavnoX1X2Global",
                                  kNeRavnoY1Y2 = "NeRavnoY1Y2Global", kEndAllLine = "EndAllLine";
}  // namespace label

// Each label name and the family that numbers it.
struct FamilyName {
  LabelFamily family;
  std::string_view name;
};
inline constexpr FamilyName kFamilyNames[] = {
    {LabelFamily::kCoolJmp, label::kCoolJmp},
    {LabelFamily::kIf, label::kThen},
    {LabelFamily::kIf, label::kAfterThen},
    {LabelFamily::kIf, label::kAfterElse},
    {LabelFamily::kFor, label::kFor},
    {LabelFamily::kFor, label::kEndFor},
    {LabelFamily::kStringCopy, label::kLiteralToPer},
    {LabelFamily::kNumberOutput, label::kChistka},
    {LabelFamily::kNumberOutput, label::kPologit},
    {LabelFamily::kNumberOutput, label::kNotOtr},
    {LabelFamily::kInput, label::kInputSymbol},
    {LabelFamily::kInput, label::kEndInput},
    {LabelFamily::kInput, label::kEndRead},
    {LabelFamily::kInput, label::kMetkaRead},
    {LabelFamily::kInput, label::kNegRead},
    {LabelFamily::kInput, label::kNotMinus},
    {LabelFamily::kInput, label::kKeepKey},
    {LabelFamily::kInput, label::kRubOut},
    {LabelFamily::kInput, label::kRefuse},
    {LabelFamily::kInput, label::kShowEdit},
    {LabelFamily::kLineDrawing, label::kNeRavnoX1X2},
    {LabelFamily::kLineDrawing, label::kNeRavnoY1Y2},
    {LabelFamily::kLineDrawing, label::kEndAllLine},
};

// The counters of the families, all starting at 0.
class LabelCounters {
 public:
  // The family's next number; false when it would pass the counter's width.
  bool Next(LabelFamily family, LabelNumber& number) {
    LabelNumber& counter = counters_[static_cast<std::size_t>(family)];
    if (counter >= kCounterMax) return false;
    number = ++counter;
    return true;
  }

 private:
  std::array<LabelNumber, kLabelFamilies> counters_{};
};

}  // namespace tc
