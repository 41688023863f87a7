#include "platform/io/profile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/io/dospath.h"
#include "platform/io/replace_file_win32.h"
#include "platform/errors.h"
#include "platform/runtime.h"

namespace fs = std::filesystem;

namespace lw {
namespace {

// One line of the file: [begin, end) is its text, [end, next) its line end.
struct Line {
  std::size_t begin, end, next;
};

std::vector<Line> SplitLines(std::string_view t) {
  std::vector<Line> lines;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t b = i;
    while (i < t.size() && t[i] != '\r' && t[i] != '\n') ++i;
    std::size_t e = i;
    if (i < t.size() && t[i] == '\r') ++i;
    if (i < t.size() && t[i] == '\n') ++i;
    lines.push_back({b, e, i});
  }
  return lines;
}

// Editors on Windows start UTF-8 files with a byte-order mark.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  return text;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

enum class Kind { Other, Section, Key };

struct Parsed {
  Kind kind = Kind::Other;
  std::string_view name;   // section or key name
  std::string_view value;  // key value, trimmed, quotes removed
};

Parsed ParseLine(std::string_view line) {
  Parsed p;
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return p;
  if (t.front() == '[') {
    std::size_t close = t.find(']');
    p.kind = Kind::Section;
    p.name = Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return p;
  }
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return p;
  p.kind = Kind::Key;
  p.name = Trim(line.substr(0, eq));
  std::string_view v = Trim(line.substr(eq + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  p.value = v;
  return p;
}

// Where [section] and its key sit among the lines.
struct Location {
  std::optional<std::size_t> section;  // index of the section's header line
  std::optional<std::size_t> key;      // index of the key's line
  std::size_t lastContent = 0;         // last non-blank line of the section
};

Location Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                std::string_view key) {
  Location loc;
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
    Parsed p = ParseLine(line);
    if (p.kind == Kind::Section) {
      if (inside) break;  // the first section of that name wins
      if (EqualNoCase(p.name, section)) {
        inside = true;
        loc.section = i;
        loc.lastContent = i;
      }
      continue;
    }
    if (!inside) continue;
    if (!Trim(line).empty()) loc.lastContent = i;
    if (p.kind == Kind::Key && !loc.key && EqualNoCase(p.name, key)) loc.key = i;
  }
  return loc;
}

std::string_view LineEnd(std::string_view text, const std::vector<Line>& lines) {
  for (const Line& l : lines)
    if (l.next > l.end) return text.substr(l.end, l.next - l.end);
  return "\r\n";
}

std::optional<std::string> ReadWhole(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void WriteFailed(const fs::path& p, int err) {
  throw EIniFileException("Unable to write the settings file " + p.string() + " (" +
                          std::strerror(err) + ")");
}

// The new text goes to a temporary file beside the old one, reaches the disk,
// and then takes its name in one rename.
#ifdef _WIN32
void ReplaceAtomically(const fs::path& target, const std::string& text) {
  if (unsigned long err = ReplaceFileWin32(target, text))
    throw EIniFileException("Unable to write the settings file " + target.string() + " (" + Win32ErrorText(err) +
                            ")");
}
#else
void ReplaceAtomically(const fs::path& target, const std::string& text) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) WriteFailed(target, ec.value());
  std::string tmpl = (target.parent_path() / (target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) WriteFailed(target, errno);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    WriteFailed(target, err);
  };
  struct stat st{};
  mode_t mode;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) fail(errno);
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    WriteFailed(target, err);
  }
  if (::rename(tmpl.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    WriteFailed(target, err);
  }
  int dfd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}
#endif

}  // namespace

fs::path ProfilePath(std::string_view fileName) {
  bool plain = fileName.find_first_of("/\\:") == std::string_view::npos;
  if (plain) return ResolveCaseInsensitive(UserConfigDir() / std::string(fileName));
  return ResolveDosName(fileName);
}

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  text = WithoutBom(text);
  std::vector<Line> lines = SplitLines(text);
  Location loc = Locate(text, lines, section, key);
  if (!loc.key) return std::nullopt;
  const Line& l = lines[*loc.key];
  return std::string(ParseLine(text.substr(l.begin, l.end - l.begin)).value);
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
  // A byte-order mark is no part of the first line, and stays where it is.
  std::string out(text.substr(0, text.size() - WithoutBom(text).size()));
  text = WithoutBom(text);
  std::vector<Line> lines = SplitLines(text);
  const std::string eol(LineEnd(text, lines));
  Location loc = Locate(text, lines, section, key);
  if (loc.key) {
    // As Windows writes it: the file's own spelling of the key, no blanks, "=", the value.
    const Line& l = lines[*loc.key];
    out.append(text.substr(0, l.begin));
    out.append(ParseLine(text.substr(l.begin, l.end - l.begin)).name);
    out.append("=");
    out.append(value);
    out.append(text.substr(l.end));
    return out;
  }
  const std::string entry = std::string(key) + "=" + std::string(value) + eol;
  if (loc.section) {
    const Line& l = lines[loc.lastContent];
    out.append(text.substr(0, l.next));
    if (l.next == l.end) out.append(eol);  // the last line had no line end
    out.append(entry);
    out.append(text.substr(l.next));
    return out;
  }
  out.append(text);
  if (!lines.empty() && lines.back().next == lines.back().end) out.append(eol);
  out.append("[" + std::string(section) + "]" + eol);
  out.append(entry);
  return out;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName) {
  std::optional<std::string> text = ReadWhole(ProfilePath(fileName));
  if (!text) return std::string(defaultValue);
  std::optional<std::string> v = FindProfileValue(*text, section, key);
  return v ? *v : std::string(defaultValue);
}

void WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName) {
  fs::path target = ProfilePath(fileName);
  std::error_code ec;
  // A linked settings file is updated where it really lives.
  if (fs::is_symlink(target, ec)) {
    fs::path real = fs::weakly_canonical(target, ec);
    if (!ec) target = real;
  }
  std::string old;
  if (fs::exists(target, ec)) {
    std::optional<std::string> t = ReadWhole(target);
    if (!t) WriteFailed(target, errno ? errno : EIO);
    old = std::move(*t);
  }
  ReplaceAtomically(target, SetProfileValue(old, section, key, value));
}

int32_t StrToIntDef(std::string_view s, int32_t def) {
  if (s.empty()) return def;
  auto digit = [](char c, int base) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (s.front() == '$') {
    s.remove_prefix(1);
    if (s.empty()) return def;
    uint64_t v = 0;
    for (char c : s) {
      int d = digit(c, 16);
      if (d < 0) return def;
      v = v * 16 + static_cast<uint64_t>(d);
      if (v > 0xFFFFFFFFull) return def;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(v));
  }
  bool neg = false;
  if (s.front() == '+' || s.front() == '-') {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return def;
  int64_t v = 0;
  for (char c : s) {
    int d = digit(c, 10);
    if (d < 0) return def;
    v = v * 10 + d;
    if (v > 2147483648ll) return def;
  }
  if (neg) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return def;
  return static_cast<int32_t>(v);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  return ShortString(GetPrivateProfileString(section, key, defaultValue, fileName_));
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                              int32_t defaultValue) const {
  std::string text = ReadString(section, key, "");
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text.replace(0, 2, "$");
  return StrToIntDef(text, defaultValue);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) const {
  WritePrivateProfileString(section, key, std::to_string(value), fileName_);
}

}  // namespace lw
