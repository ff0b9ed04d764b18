/*
 * Turns a numbered error into an exception and, later, into a line of CP866 text. ReportError
 * throws a Diagnostic holding the code, the line and a token index worked out from a counter that
 * the current thread has registered. Whoever catches it can pass it to ReportLine, which looks the
 * message up in a table converted from UTF-8. Registering a counter is optional, but it must come
 * before the error for the token to be known.
 */
#include "support/diagnostics.h"

#include <array>

#include "codepage/cp866.h"

namespace tc {
namespace {

// The messages as they are read; converted to CP866 once, on first use.
constexpr std::array<std::string_view, 34> kMessagesUtf8 = {
    "",
    "ОШИБКА ФАЙЛ НЕ НАЙДЕН",
    "ДЛИННЫЙ ИДЕНТИФИКАТОР",
    "ОТСУТСТВУЕТ BEGIN",
    "ОТСУТСТВУЕТ ':' В ЗНАКЕ ':='",
    "ОТСУТСТВУЕТ '=' В ЗНАКЕ ':='",
    "НЕ ЗАКРЫТ КОММЕНТАРИЙ",
    "НЕ ЗАКРЫТ ЛИТЕРАЛ",
    "НЕ ОТКРЫТ КОММЕНТАРИЙ",
    "НЕИЗВЕСТНЫЙ СИМВОЛ",
    "ОТСУТСТВУЕТ СИМВОЛ ',' ИЛИ ':'",
    "НЕТ ЗНАКА СРАВНЕНИЯ",
    "ОТСУТСТВУЕТ THEN",
    "ОТСУТСТВУЕТ ЗНАК {",
    "ОТСУТСТВУЕТ END",
    "ОТСУТСТВУЕТ ОПЕРАТОР",
    "ОПЕРАЦИЯ ЗАПИСАНА НЕВЕРНО",
    "ОТСУТСТВУЕТ ЗНАК }",
    "ОТСУТСТВУЕТ СЧЕТЧИК ЦИКЛА",
    "ОТСУТСТВУЕТ ЭЛЕМЕНТ ЦИКЛА 'TO' или 'DOWNTO'",
    "ОТСУТСТВУЕТ ОПЕРАТОР ':='",
    "ОТСУТСТВУЕТ ЭЛЕМЕНТ ЦИКЛА 'DO'",
    "ОТСУТСТВУЕТ СИМВОЛ '('",
    "ОПЕРАТОР ВЫВОДА ЗАПИСАН НЕВЕРНО",
    "ОТСУТСТВУЕТ СИМВОЛ ')'",
    "НЕСООТВЕТСТВИЕ ТИПОВ",
    "ДОЛЖНО БЫТЬ УКАЗАНО ЧИСЛО",
    "ИНДЕКС ВЫХОДИТ ЗА УСТАНОВЛЕННЫЕ ПРЕДЕЛЫ ",
    "ОТСУТСТВУЕТ СИМВОЛ ']'",
    "ОТСУТСТВУЕТ СИМВОЛ '['",
    "ОТСУТСТВУЕТ СИМВОЛ ';'",
    "ОТСУТСТВУЕТ СИМВОЛ ','",
    "НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ",
    "ОТСУТСВУЕТ ИНИЦИАЛИЗАЦИЯ ГРАФИКИ",
};

}  // namespace

std::string Cp866FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // Two-byte sequences are all that Russian letters need.
    char32_t c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    // For "О", bytes D0 9E, the lead gives 0x10 << 6 = 0x400 and the second byte adds 0x1E, making
    // U+041E. A character that CP866 lacks becomes '?'.
    out += static_cast<char>(cp866::FromUnicode(c).value_or('?'));
    i += 2;
  }
  return out;
}

const std::string& MessageText(ErrorCode code) {
  // Being static, the table outlives every caller, so the returned reference stays valid.
  static const std::array<std::string, 34> messages = [] {
    std::array<std::string, 34> converted;
    for (std::size_t i = 0; i < kMessagesUtf8.size(); ++i) {
      converted[i] = Cp866FromUtf8(kMessagesUtf8[i]);
    }
    return converted;
  }();
  // Codes above 33 fall back to entry 0, the empty message.
  return messages[code < messages.size() ? code : 0];
}

std::string ReportLine(const Diagnostic& diagnostic) {
  std::string line = "(";
  line += std::to_string(diagnostic.line);
  line += "): ";
  line += MessageText(diagnostic.code);
  line += "\r\n";
  return line;
}

namespace {
thread_local const std::uint64_t* followed_token_count = nullptr;
}  // namespace

void FollowTokenCount(const std::uint64_t* count) { followed_token_count = count; }

void ForgetTokenCount(const std::uint64_t* count) {
  if (followed_token_count == count) followed_token_count = nullptr;
}

void ReportError(ErrorCode code, LineNumber line) {
  const std::uint64_t* count = followed_token_count;
  // The counter is read at the throw: 5 tokens handed out give index 4.
  throw Diagnostic{code, line, count != nullptr && *count != 0 ? *count - 1 : kNoToken};
}

}  // namespace tc
