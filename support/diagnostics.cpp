#include "support/diagnostics.h"

#include <array>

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

// CP866 byte of a Cyrillic code point, or 0 when it has none here.
unsigned char Cp866FromCodePoint(char32_t c) {
  if (c >= U'А' && c <= U'Я') return static_cast<unsigned char>(0x80 + (c - U'А'));
  if (c >= U'а' && c <= U'п') return static_cast<unsigned char>(0xA0 + (c - U'а'));
  if (c >= U'р' && c <= U'я') return static_cast<unsigned char>(0xE0 + (c - U'р'));
  if (c == U'Ё') return 0xF0;
  if (c == U'ё') return 0xF1;
  return '?';
}

// The code points of the CP866 bytes that are not letters of the Russian
// alphabet in order: the box drawing block B0..DF and the block F0..FF.
constexpr std::array<char16_t, 48> kBoxDrawing = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
constexpr std::array<char16_t, 16> kLastRow = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457,
                                               0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
                                               0x2116, 0x00A4, 0x25A0, 0x00A0};

char16_t CodePointFromCp866(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xB0) return static_cast<char16_t>(0x0410 + (byte - 0x80));  // А..Я, а..п
  if (byte < 0xE0) return kBoxDrawing[byte - 0xB0];
  if (byte < 0xF0) return static_cast<char16_t>(0x0440 + (byte - 0xE0));  // р..я
  return kLastRow[byte - 0xF0];
}

void AppendUtf8(std::string& out, char16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf8FromCp866(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (char byte : cp866) AppendUtf8(out, CodePointFromCp866(static_cast<unsigned char>(byte)));
  return out;
}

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
    out += static_cast<char>(Cp866FromCodePoint(c));
    i += 2;
  }
  return out;
}

const std::string& MessageText(ErrorCode code) {
  static const std::array<std::string, 34> messages = [] {
    std::array<std::string, 34> converted;
    for (std::size_t i = 0; i < kMessagesUtf8.size(); ++i) {
      converted[i] = Cp866FromUtf8(kMessagesUtf8[i]);
    }
    return converted;
  }();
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

void ReportError(ErrorCode code, LineNumber line) { throw Diagnostic{code, line}; }

}  // namespace tc
