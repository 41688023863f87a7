// Every good file of the public BMP suite decodes exactly to a reference
// rendering the suite's own page pairs with it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/dib.h"

namespace lw::gfx {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string. An unreadable page therefore gives no
// references, and the test stops at the first bitmap it looks up.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Table rows of the page: for each g/ file, the references shown beside it.
std::map<std::string, std::vector<std::string>> References(const std::string& html) {
  std::map<std::string, std::vector<std::string>> out;
  // The bitmap pattern wants a path through ../g/ and captures the bare file name. The PNG pattern
  // allows no slash, so it takes pictures that lie beside the page itself.
  const std::regex bmp(R"(src="\.\./g/([^"]+\.bmp)\")"), png(R"(src="([^"/]+\.png)\")");
  std::size_t at = 0;
  while ((at = html.find("<tr>", at)) != std::string::npos) {
    // A row that is never closed reaches to the end of the page: find gives npos, which min cuts
    // to the size. The next search then starts there and ends the loop.
    const std::size_t end = std::min(html.find("</tr>", at), html.size());
    const std::string row = html.substr(at, end - at);
    at = end;
    std::smatch m;
    if (!std::regex_search(row, m, bmp)) continue;
    // A bitmap named in several rows collects the references of them all.
    auto& refs = out[m[1]];
    for (auto it = std::sregex_iterator(row.begin(), row.end(), png); it != std::sregex_iterator(); ++it)
      refs.push_back((*it)[1]);
  }
  return out;
}

// Empty when equal; otherwise what differs.
std::string Difference(const Surface& s, const QImage& ref) {
  // Sizes are compared first because the loops below read both pictures with the surface's bounds.
  if (ref.width() != s.Width() || ref.height() != s.Height()) {
    std::ostringstream o;
    o << "size " << s.Width() << "x" << s.Height() << " vs " << ref.width() << "x" << ref.height();
    return o.str();
  }
  const QImage rgb = ref.convertToFormat(QImage::Format_RGB32);
  int bad = 0;
  std::ostringstream first;
  for (int y = 0; y < s.Height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    for (int x = 0; x < s.Width(); ++x) {
      // Format_RGB32 keeps 0xFF in the top byte, which the mask removes before the comparison.
      const uint32_t want = line[x] & 0xFFFFFFu, got = s.At(x, y);
      // The counter moves only on a mismatch, so the position and values are written once, for the
      // first, while the total goes on counting.
      if (want != got && bad++ == 0) first << " first at " << x << "," << y << std::hex << ": " << got << " vs " << want;
    }
  }
  return bad ? std::to_string(bad) + " pixels differ;" + first.str() : "";
}

TEST(BmpSuiteTest, GoodFilesMatchTheirReferences) {
  const char* shared = std::getenv("LINKWISE_SHARED");
  const fs::path suite = shared ? fs::path(shared) / "testdata" / "bmpsuite" : fs::path();
  if (!shared || !fs::is_directory(suite / "g")) GTEST_SKIP() << "the BMP suite is not available (LINKWISE_SHARED)";
  const auto refs = References(ReadText(suite / "html" / "bmpsuite.html"));
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(suite / "g")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".bmp") continue;
    SCOPED_TRACE(name);
    auto it = refs.find(name);
    // A bitmap without a reference fails the test rather than passing unchecked.
    ASSERT_TRUE(it != refs.end() && !it->second.empty()) << "the page pairs no reference with " << name;
    const std::vector<uint8_t> bytes = ReadBytes(entry.path());
    Surface s;
    ASSERT_NO_THROW(s = DecodeBmpFile(bytes));
    std::string why;
    bool matched = false;
    // One exact match is enough. The differences from each reference are gathered for the message
    // in case none fits.
    for (const std::string& png : it->second) {
      QImage ref((suite / "html" / png).string().c_str());
      ASSERT_FALSE(ref.isNull()) << png;
      const std::string d = Difference(s, ref);
      if (d.empty()) matched = true;
      why += " " + png + ": " + d + ";";
    }
    // Unlike the ASSERT checks above, a mismatch lets the loop go on to the remaining files.
    EXPECT_TRUE(matched) << why;
    ++checked;
  }
  // A folder without bitmaps must not count as a pass.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace lw::gfx
