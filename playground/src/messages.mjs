// English translations of the compiler's diagnostics, shown beside the
// Russian message in the editor. Keyed by the message as the console shows it
// (decoded from CP866, trailing blanks dropped).
const TRANSLATIONS = {
  "ОШИБКА ФАЙЛ НЕ НАЙДЕН": "error: file not found",
  "ДЛИННЫЙ ИДЕНТИФИКАТОР": "identifier too long",
  "ОТСУТСТВУЕТ BEGIN": "BEGIN missing",
  "ОТСУТСТВУЕТ ':' В ЗНАКЕ ':='": "':' missing in ':='",
  "ОТСУТСТВУЕТ '=' В ЗНАКЕ ':='": "'=' missing in ':='",
  "НЕ ЗАКРЫТ КОММЕНТАРИЙ": "comment not closed",
  "НЕ ЗАКРЫТ ЛИТЕРАЛ": "literal not closed",
  "НЕ ОТКРЫТ КОММЕНТАРИЙ": "comment not opened",
  "НЕИЗВЕСТНЫЙ СИМВОЛ": "unknown character",
  "ОТСУТСТВУЕТ СИМВОЛ ',' ИЛИ ':'": "',' or ':' missing",
  "НЕТ ЗНАКА СРАВНЕНИЯ": "comparison sign missing",
  "ОТСУТСТВУЕТ THEN": "THEN missing",
  "ОТСУТСТВУЕТ ЗНАК {": "'{' missing",
  "ОТСУТСТВУЕТ END": "END missing",
  "ОТСУТСТВУЕТ ОПЕРАТОР": "statement missing",
  "ОПЕРАЦИЯ ЗАПИСАНА НЕВЕРНО": "operation written incorrectly",
  "ОТСУТСТВУЕТ ЗНАК }": "'}' missing",
  "ОТСУТСТВУЕТ СЧЕТЧИК ЦИКЛА": "loop counter missing",
  "ОТСУТСТВУЕТ ЭЛЕМЕНТ ЦИКЛА 'TO' или 'DOWNTO'": "loop element 'TO' or 'DOWNTO' missing",
  "ОТСУТСТВУЕТ ОПЕРАТОР ':='": "':=' missing",
  "ОТСУТСТВУЕТ ЭЛЕМЕНТ ЦИКЛА 'DO'": "loop element 'DO' missing",
  "ОТСУТСТВУЕТ СИМВОЛ '('": "'(' missing",
  "ОПЕРАТОР ВЫВОДА ЗАПИСАН НЕВЕРНО": "output statement written incorrectly",
  "ОТСУТСТВУЕТ СИМВОЛ ')'": "')' missing",
  "НЕСООТВЕТСТВИЕ ТИПОВ": "type mismatch",
  "ДОЛЖНО БЫТЬ УКАЗАНО ЧИСЛО": "a number must be given",
  "ИНДЕКС ВЫХОДИТ ЗА УСТАНОВЛЕННЫЕ ПРЕДЕЛЫ": "index out of the set limits",
  "ОТСУТСТВУЕТ СИМВОЛ ']'": "']' missing",
  "ОТСУТСТВУЕТ СИМВОЛ '['": "'[' missing",
  "ОТСУТСТВУЕТ СИМВОЛ ';'": "';' missing",
  "ОТСУТСТВУЕТ СИМВОЛ ','": "',' missing",
  "НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ": "unknown variable",
  "ОТСУТСВУЕТ ИНИЦИАЛИЗАЦИЯ ГРАФИКИ": "graphics not initialised",
};

export function translate(message) {
  return TRANSLATIONS[message.trimEnd()] ?? null;
}

// The diagnostic in the compiler's console text: its last "(line): message"
// line, or null when there is none.
export function parseDiagnostic(consoleText) {
  const lines = consoleText.split(/\r?\n/).filter((l) => l.length > 0);
  const found = /^\((\d+)\): (.*)$/.exec(lines[lines.length - 1] ?? "");
  if (!found) return null;
  const message = found[2].trimEnd();
  return { line: Number(found[1]), message, english: translate(message) };
}
