// Arbitrary bytes as a tip library, read at arbitrary tip numbers. The input
// is a 13-byte head, then the files' bytes:
//   byte 0      bits 0, 1, 2 leave out TIPTITLE.PTR, TIPTEXT.PTR, TIPS.DAT
//   bytes 1-2   size of TIPTITLE.PTR, little-endian
//   bytes 3-4   size of TIPTEXT.PTR
//   bytes 5-12  four tip numbers n, each read as n % 1069 - 1 (-1 .. 1067)
// then the two tables (as far as the input reaches) and TIPS.DAT, the rest.
// Each read must end as the library's layout says, checked against a plain
// model of it: the title and text it gives, or the error at the step that
// fails, with a title already handed over when only the text fails.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/io/tip_library.h"
#include "platform/runtime.h"
#include "platform/tips/cp1252.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHead = 13;
constexpr std::size_t kTableBytes = lw::kTipTableEntries * 4;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_tips: %s\n", what);
  std::abort();
}

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

int32_t Entry(std::string_view table, int i) {
  const auto* p = reinterpret_cast<const uint8_t*>(table.data()) + 4 * i;
  return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The bytes of TIPS.DAT from position `from` (counted from 1) up to `to`,
// unscrambled and ended at a zero byte; nullopt where the seek must fail.
std::optional<std::string> Piece(std::string_view dat, int32_t from, int32_t to) {
  const int64_t start = int64_t{from} - 1;
  if (start < 0) return std::nullopt;
  const std::size_t length =
      std::min<std::size_t>(static_cast<uint16_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from)), lw::kTipMaxLength);
  std::string out(static_cast<uint64_t>(start) < dat.size() ? dat.substr(static_cast<std::size_t>(start), length) : "");
  for (char& c : out) c = static_cast<char>(c ^ lw::kTipScramble);
  return out.substr(0, out.find('\0'));
}

// The title memo's lines: the text up to byte 26, split at CR, LF and CRLF,
// each line cut at 255 characters.
std::vector<std::string> TitleLines(std::string_view piece) {
  piece = piece.substr(0, piece.find('\x1A'));
  std::vector<std::string> lines;
  std::size_t p = 0;
  while (p < piece.size()) {
    const std::size_t end = std::min(piece.find_first_of("\r\n", p), piece.size());
    lines.push_back(lw::Cp1252ToUtf8(lw::ShortString(piece.substr(p, end - p))));
    p = end;
    if (p < piece.size() && piece[p] == '\r') ++p;
    if (p < piece.size() && piece[p] == '\n') ++p;
  }
  return lines;
}

enum class End { Read, InOutError, RangeError };

struct Outcome {
  End end = End::Read;
  std::optional<std::vector<std::string>> title;
  std::optional<std::string> text;
  bool operator==(const Outcome&) const = default;
};

struct Library {
  std::string_view titles, texts, dat;
  bool hasTitles, hasTexts, hasDat;

  Outcome Expected(int number) const {
    Outcome o;
    if (number < 0 || number >= lw::kTipCount) return {End::RangeError, {}, {}};
    if (!hasTitles || titles.size() < kTableBytes || !hasTexts || texts.size() < kTableBytes || !hasDat)
      return {End::InOutError, {}, {}};
    const std::optional<std::string> title = Piece(dat, Entry(titles, number), Entry(texts, number));
    if (!title) return {End::InOutError, {}, {}};
    o.title = TitleLines(*title);
    const std::optional<std::string> text = Piece(dat, Entry(texts, number), Entry(titles, number + 1));
    if (!text) {
      o.end = End::InOutError;
      return o;
    }
    o.text = lw::Cp1252ToUtf8(*text);
    return o;
  }
};

Outcome Load(const std::string& tipPath, int number) {
  Outcome o;
  try {
    lw::LoadTip(tipPath, static_cast<int16_t>(number), [&](const std::vector<std::string>& lines) { o.title = lines; },
                [&](const std::string& text) { o.text = text; });
  } catch (const lw::EInOutError&) {
    o.end = End::InOutError;
  } catch (const lw::ERangeError&) {
    o.end = End::RangeError;
  }
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fs::path& dir = lw::fuzz::ScratchDir("tips");
  static const std::string tipPath = dir.string() + "/";
  if (size < kHead) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data) + kHead, size - kHead);
  Library lib;
  lib.titles = body.substr(0, U16(data + 1));
  lib.texts = body.substr(lib.titles.size(), U16(data + 3));
  lib.dat = body.substr(lib.titles.size() + lib.texts.size());
  lib.hasTitles = !(data[0] & 1);
  lib.hasTexts = !(data[0] & 2);
  lib.hasDat = !(data[0] & 4);

  const std::pair<std::string_view, bool> files[] = {{lw::kTipTitleFile, lib.hasTitles}, {lw::kTipTextFile, lib.hasTexts},
                                                     {lw::kTipsFile, lib.hasDat}};
  const std::string_view bytes[] = {lib.titles, lib.texts, lib.dat};
  for (std::size_t f = 0; f < std::size(files); ++f) {
    std::error_code ec;
    fs::remove(dir / files[f].first, ec);
    if (files[f].second) lw::fuzz::WriteFile(dir / files[f].first, bytes[f]);
  }
  for (int k = 0; k < 4; ++k) {
    const int number = U16(data + 5 + 2 * k) % (lw::kTipCount + 2) - 1;
    Check(Load(tipPath, number) == lib.Expected(number), "a tip read differs from the library's layout");
  }
  return 0;
}
