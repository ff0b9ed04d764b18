#include "driver/diagnostic_place.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "codepage/cp866.h"
#include "scanner/scanner.h"

namespace tc {
namespace {

bool EndsLine(char c, char previous) { return c == '\r' || (c == '\n' && previous != '\r'); }

// Line and column of the byte at "offset" (or of the end of the source), the
// lines counted as the scanner counts them.
TokenPlace PlaceOf(std::string_view source, std::uint64_t offset) {
  const std::size_t end = static_cast<std::size_t>(std::min<std::uint64_t>(offset, source.size()));
  std::uint64_t line = 1;
  std::uint64_t line_start = 0;
  char previous = 0;
  for (std::size_t i = 0; i < end; ++i) {
    char c = source[i];
    if (EndsLine(c, previous)) ++line;
    if (c == '\r' || c == '\n') line_start = i + 1;
    previous = c;
  }
  TokenPlace place;
  place.line = Wrapped(static_cast<std::int64_t>(line));
  place.column = offset - line_start + 1;
  return place;
}

TokenPlace TokenAt(std::string_view source, const TokenSpans::Span& span) {
  TokenPlace place = PlaceOf(source, span.begin);
  const auto begin = static_cast<std::size_t>(std::min<std::uint64_t>(span.begin, source.size()));
  std::string_view text = source.substr(begin, static_cast<std::size_t>(span.end - span.begin));
  place.text = std::string(text.substr(0, text.find_first_of("\r\n")));
  return place;
}

void AppendJsonString(std::string& json, std::string_view cp866_text) {
  json += '"';
  for (char byte : cp866_text) {
    auto c = static_cast<unsigned char>(byte);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += byte;
    } else if (c < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      json += escape;
    } else {
      cp866::AppendUtf8(json, cp866::ToUnicode(c));
    }
  }
  json += '"';
}

void AppendToken(std::string& json, const char* key, const TokenPlace& token) {
  json += ", \"";
  json += key;
  json += "\": {\"line\": " + std::to_string(token.line) +
          ", \"column\": " + std::to_string(token.column) + ", \"text\": ";
  AppendJsonString(json, token.text);
  if (token.end_of_file) json += ", \"end_of_file\": true";
  json += '}';
}

// Scans the source again (it ends as the compilation's scan did) for the
// spans of the watched tokens.
void ScanWatching(InputFile& source, TokenSpans& watch) {
  std::string tokens;
  OutputFile out(&tokens);
  Lexicon lexicon;
  try {
    ScanSource(source, out, lexicon, &watch);
  } catch (const Diagnostic&) {
    // the same pass-1 diagnostic: the spans up to it are noted
  }
}

// The first "size" bytes of a source (fewer when it is shorter).
std::string ReadUpTo(InputFile& source, std::uint64_t size) {
  std::string bytes;
  while (bytes.size() < size) {
    if (source.cursor() == source.limit() && !source.ReadMore()) break;
    auto take = std::min<std::uint64_t>(
        size - bytes.size(), static_cast<std::uint64_t>(source.limit() - source.cursor()));
    bytes.append(source.cursor(), static_cast<std::size_t>(take));
    source.Skip(source.cursor() + take);
  }
  return bytes;
}

}  // namespace

DiagnosticPlace LocateDiagnostic(Workspace& workspace, const std::string& source_name,
                                 const Diagnostic& diagnostic) {
  DiagnosticPlace place;
  place.code = diagnostic.code;
  place.line = diagnostic.line;
  if (diagnostic.token == kNoToken) return place;
  TokenSpans watch;
  watch.first = diagnostic.token == 0 ? 0 : diagnostic.token - 1;
  int found_at = diagnostic.token == 0 ? 0 : 1;
  std::string bytes;
  try {
    std::optional<InputFile> source = workspace.Open(source_name);
    if (!source) return place;
    ScanWatching(*source, watch);
    source = workspace.Open(source_name);
    if (!source) return place;
    // One byte more: a last line end that the scan looked at and dropped
    // still ends its line.
    bytes = ReadUpTo(*source, watch.scanned + 1);
    if (bytes.size() > watch.scanned && bytes.back() != '\r' && bytes.back() != '\n') {
      bytes.pop_back();
    }
  } catch (const IoError&) {
    return place;  // the source cannot be read again: the line alone
  }
  TokenPlace found;
  if (watch.spans[found_at]) {
    found = TokenAt(bytes, *watch.spans[found_at]);
  } else {
    found = PlaceOf(bytes, bytes.size());
    found.end_of_file = true;
  }
  if (found.line != diagnostic.line) return place;  // not raised at a token
  place.found = found;
  if (found_at == 1 && watch.spans[0]) {
    place.previous = TokenAt(bytes, *watch.spans[0]);
  } else if (found.end_of_file && watch.last) {
    place.previous = TokenAt(bytes, *watch.last);  // the end of the file read more than once
  }
  return place;
}

std::string DiagnosticPlaceJson(const DiagnosticPlace& place, int exit_code) {
  std::string json =
      "{\"exit\": " + std::to_string(exit_code) + ", \"code\": " + std::to_string(place.code);
  if (place.code != 0) {
    json += ", \"line\": " + std::to_string(place.line);
    if (place.found) AppendToken(json, "found", *place.found);
    if (place.previous) AppendToken(json, "previous", *place.previous);
  }
  json += "}\n";
  return json;
}

}  // namespace tc
