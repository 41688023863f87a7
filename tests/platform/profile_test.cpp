/*
 * Checks INI files at two levels. FindProfileValue and SetProfileValue work on text in memory, so
 * their rules are tested as tables of strings. TIniFile and ProfilePath work on real files below a
 * scratch configuration directory, where Put and Get supply and fetch the raw bytes. The file
 * tests cover number formats, defaults, error reports and the way a write replaces the file, and a
 * last group covers StrToIntDef on its own.
 */
#include "platform/io/profile.h"

#include <gtest/gtest.h>

#include "../support/config_home.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/errors.h"

namespace fs = std::filesystem;

namespace lw {
namespace {

// An empty optional in want means the key was not found, which differs from a key that is present
// with an empty value.
struct ReadCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;
  std::optional<std::string> want;
};

// Blanks are trimmed before quotes, so blanks inside quotes survive. Just one matching pair of
// quotes is removed: ""x"" gives "x" with its inner quotes. A byte-order mark is skipped at the
// very start of the text; further on it becomes part of the key's name, and the lookup for K then
// fails.
TEST(ProfileRead, FollowsTheWindowsRules) {
  const ReadCase cases[] = {
      {"plain", "[Config]\nChangeMinutes=5\n", "Config", "ChangeMinutes", "5"},
      {"names ignore case", "[cONFIG]\nchangeminutes=5\n", "Config", "ChangeMinutes", "5"},
      {"CRLF", "[Config]\r\nA=1\r\nB=2\r\n", "Config", "B", "2"},
      {"CR only", "[Config]\rA=1\rB=2\r", "Config", "B", "2"},
      {"no final line end", "[Config]\nA=1", "Config", "A", "1"},
      {"blanks trimmed", "  [ Config ]  \n \t Key \t=\t value x \t\n", "Config", "Key", "value x"},
      {"double quotes", "[Config]\nK=\" a b \"\n", "Config", "K", " a b "},
      {"single quotes", "[Config]\nK='x'\n", "Config", "K", "x"},
      {"unmatched quotes stay", "[Config]\nK=\"x'\n", "Config", "K", "\"x'"},
      {"one pair only", "[Config]\nK=\"\"x\"\"\n", "Config", "K", "\"x\""},
      {"lone quote stays", "[Config]\nK=\"\n", "Config", "K", "\""},
      {"comment line", "[Config]\n;K=1\nK=2\n", "Config", "K", "2"},
      {"indented comment", "[Config]\n  ;K=1\n", "Config", "K", std::nullopt},
      {"semicolon inside is literal", "[Config]\nK=a;b\n", "Config", "K", "a;b"},
      {"before first section ignored", "K=1\n[Config]\n", "Config", "K", std::nullopt},
      {"first duplicate key wins", "[Config]\nK=1\nK=2\n", "Config", "K", "1"},
      {"other section", "[Other]\nK=1\n[Config]\nJ=2\n", "Config", "K", std::nullopt},
      {"key after other section", "[Config]\nJ=2\n[Other]\nK=1\n", "Config", "K", std::nullopt},
      {"empty value", "[Config]\nK=\n", "Config", "K", ""},
      {"equals in value", "[Config]\nK=a=b\n", "Config", "K", "a=b"},
      {"line without equals", "[Config]\nK\n", "Config", "K", std::nullopt},
      {"empty file", "", "Config", "K", std::nullopt},
      {"byte-order mark skipped", "\xEF\xBB\xBF[Config]\r\nK=1\r\n", "Config", "K", "1"},
      {"byte-order mark before a key", "\xEF\xBB\xBF" "K=1\n[Config]\nK=2\n", "Config", "K", "2"},
      {"byte-order mark only at the start", "[Config]\n\xEF\xBB\xBFK=1\n", "Config", "K", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindProfileValue(c.text, c.section, c.key), c.want) << c.name;
}

// Both before and after hold the whole file text, so a stray change anywhere in it fails the case.
// The section written is Config throughout.
struct WriteCase {
  const char* name;
  const char* before;
  const char* key;
  const char* value;
  const char* after;
};

// A replaced line is rebuilt as key=value with the key spelled as in the file, which drops the
// blanks around both. A new key goes after the section's last line that is not blank, so the empty
// line before [Other] stays where it was. Added lines use the line end the text already has, be it
// CRLF, LF or CR, and CRLF when it has none.
TEST(ProfileWrite, KeepsEveryOtherByte) {
  const WriteCase cases[] = {
      {"new file uses CRLF", "", "K", "1", "[Config]\r\nK=1\r\n"},
      {"replace in place", "; top\r\n[Config]\r\nA=1\r\nK = old  \r\nB=2\r\n", "K", "7",
       "; top\r\n[Config]\r\nA=1\r\nK=7\r\nB=2\r\n"},
      {"blanks around the key and = go", "[Config]\n \tChangeMinutes\t = 5 \nB=2\n", "ChangeMinutes", "7",
       "[Config]\nChangeMinutes=7\nB=2\n"},
      {"replace keeps the file's key case", "[config]\nchangeminutes=1\n", "ChangeMinutes", "9",
       "[config]\nchangeminutes=9\n"},
      {"new key at end of section", "[Config]\nA=1\n\n[Other]\nX=1\n", "K", "2",
       "[Config]\nA=1\nK=2\n\n[Other]\nX=1\n"},
      {"new key in empty section", "[Config]\n[Other]\n", "K", "2", "[Config]\nK=2\n[Other]\n"},
      {"new key after last line without end", "[Config]\nA=1", "K", "2", "[Config]\nA=1\nK=2\n"},
      {"missing section appended, LF kept", "[Other]\nX=1\n", "K", "3", "[Other]\nX=1\n[Config]\nK=3\n"},
      {"missing section, CR kept", "[Other]\rX=1", "K", "3", "[Other]\rX=1\r[Config]\rK=3\r"},
      {"only first duplicate replaced", "[Config]\nK=1\nK=2\n", "K", "5", "[Config]\nK=5\nK=2\n"},
      {"comment that looks like the key stays", "[Config]\n;K=1\n", "K", "5", "[Config]\n;K=1\nK=5\n"},
      {"trailing comment lines stay with section", "[Config]\nA=1\n; note\n", "K", "5",
       "[Config]\nA=1\n; note\nK=5\n"},
      {"byte-order mark stays", "\xEF\xBB\xBF[Config]\nK=1\n", "K", "2", "\xEF\xBB\xBF[Config]\nK=2\n"},
      {"byte-order mark, new key", "\xEF\xBB\xBF[Config]\nA=1\n", "K", "2", "\xEF\xBB\xBF[Config]\nA=1\nK=2\n"},
      {"byte-order mark alone", "\xEF\xBB\xBF", "K", "1", "\xEF\xBB\xBF[Config]\r\nK=1\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(SetProfileValue(c.before, "Config", c.key, c.value), c.after) << c.name;
}

// The default 99 is not the value of any valid text here, so a result of 99 means the text was
// refused. Hex may fill all 32 bits, which makes $FFFFFFFF equal to -1, but $100000000 needs a
// 33rd bit and is refused. A sign before the dollar is refused, and so is the 0x prefix that
// ReadInteger accepts below.
TEST(StrToIntDef, ReadsDecimalAndDollarHex) {
  const std::pair<const char*, int32_t> cases[] = {
      {"30", 30},          {"+30", 30},          {"-30", -30},       {"$1E", 30},
      {"$1e", 30},         {"$FFFFFFFF", -1},    {"$100000000", 99}, {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN}, {"2147483648", 99}, {"", 99},      {"abc", 99},
      {"12a", 99},         {"$", 99},            {"-", 99},          {"-$1E", 99},
      {"1 2", 99},         {"0x1E", 99},         {"007", 7},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(StrToIntDef(text, 99), want) << text;
}

using ProfileFileTest = test::ConfigHomeTest;

TEST_F(ProfileFileTest, PlainNameLivesInTheUserConfigDirectory) {
  EXPECT_EQ(ProfilePath("PARVISTA.INI"), Ini());
  fs::create_directories(Ini().parent_path());
  std::ofstream(root_ / test::kConfigLeaf / "parvista.ini") << "[Config]\nK=4\n";
#ifndef _WIN32  // names on Windows ignore case anyway
  EXPECT_EQ(ProfilePath("PARVISTA.INI"), root_ / "linkwise" / "parvista.ini");
#endif
  EXPECT_EQ(TIniFile("PARVISTA.INI").ReadInteger("Config", "K", 0), 4);
}

// The default is 2, so a 2 shows that the text was not a number or the key was missing. A bare 0x
// has no digits and falls back to it, while 70000 shows that values are not cut to 16 bits.
TEST_F(ProfileFileTest, ReadsIntegersAsTheOldLibraryDid) {
  const std::pair<const char*, int32_t> cases[] = {
      {"ChangeMinutes=0x1E", 30}, {"ChangeMinutes=0X1e", 30}, {"ChangeMinutes=$1E", 30},
      {"ChangeMinutes=abc", 2},   {"ChangeMinutes=", 2},      {"ChangeMinutes=70000", 70000},
      {"ChangeMinutes=-5", -5},   {"ChangeMinutes=0x", 2},    {"Other=1", 2},
  };
  for (const auto& [line, want] : cases) {
    Put(std::string("[Config]\n") + line + "\n");
    EXPECT_EQ(TIniFile("PARVISTA.INI").ReadInteger("Config", "ChangeMinutes", 2), want) << line;
  }
  // A missing file gives the default instead of an exception.
  fs::remove(Ini());
  EXPECT_EQ(TIniFile("PARVISTA.INI").ReadInteger("Config", "ChangeMinutes", 2), 2) << "no file";
}

// TipPath is present but empty, so its empty value is returned and the default is not used. The
// 300 characters of Long come back as the first 255.
TEST_F(ProfileFileTest, ReadStringCutsAt255AndDefaultsOnlyWhenMissing) {
  Put("[Config]\nTipPath=\nLong=" + std::string(300, 'x') + "\n");
  TIniFile ini("PARVISTA.INI");
  EXPECT_EQ(ini.ReadString("Config", "TipPath", "c:\\parvista\\"), "");
  EXPECT_EQ(ini.ReadString("Config", "Missing", "c:\\parvista\\"), "c:\\parvista\\");
  EXPECT_EQ(ini.ReadString("Config", "Long", ""), std::string(255, 'x'));
}

TEST_F(ProfileFileTest, UpdatesAFileWrittenOnWindows) {
  // Notepad and other editors there may start the file with a UTF-8 byte-order mark.
  for (const std::string bom : {"", "\xEF\xBB\xBF"}) {
    SCOPED_TRACE(bom.empty() ? "no byte-order mark" : "byte-order mark");
    // The text mixes lower and upper case names, blanks around an equals sign, a hex number and a
    // quoted path, so the reads below depend on several rules at once.
    const std::string windows =
        bom + "; Linkwise settings\r\n[config]\r\nchangeminutes = 0x0A\r\nSOUNDFLAG=1\r\n"
        "TIPPATH=\"D:\\Golf Tips\\\"\r\n\r\n[Other]\r\nx=1\r\n";
    Put(windows);
    TIniFile ini("PARVISTA.INI");
    EXPECT_EQ(ini.ReadInteger("Config", "ChangeMinutes", 2), 10);
    EXPECT_EQ(ini.ReadInteger("Config", "SoundFlag", 0), 1);
    EXPECT_EQ(ini.ReadString("Config", "TipPath", ""), "D:\\Golf Tips\\");
    ini.WriteInteger("Config", "ChangeMinutes", 12);
    ini.WriteInteger("Config", "PudgettBadness", -3);
    // The first write turns 0x0A into decimal 12 and keeps the file's lower-case key. The second
    // adds its key after TIPPATH, ahead of the blank line that precedes [Other].
    EXPECT_EQ(Get(), bom + "; Linkwise settings\r\n[config]\r\nchangeminutes=12\r\nSOUNDFLAG=1\r\n"
                           "TIPPATH=\"D:\\Golf Tips\\\"\r\nPudgettBadness=-3\r\n\r\n[Other]\r\nx=1\r\n");
  }
}

TEST_F(ProfileFileTest, WriteCreatesDirectoryAndFileAndLeavesNoTemporary) {
  TIniFile("PARVISTA.INI").WriteInteger("Config", "SoundFlag", 0);
  EXPECT_EQ(Get(), "[Config]\r\nSoundFlag=0\r\n");
  int entries = 0;
  // An entry count of one proves that no temporary file stays beside the finished one.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(Ini().parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(ProfileFileTest, FailedWriteNamesTheFile) {
  // A regular file where the configuration directory should be: no user,
  // not even root, can create a file beneath it.
  std::ofstream(root_ / "notadir") << "x";
  test::SetEnv(test::kConfigHomeVar, (root_ / "notadir").string());
  try {
    TIniFile("PARVISTA.INI").WriteInteger("Config", "ChangeMinutes", 5);
    FAIL() << "the write did not fail";
  } catch (const EIniFileException& e) {
    // The message must hold the full path, not just the name passed in, so that a user can tell
    // which location could not be written.
    EXPECT_NE(std::string(e.what()).find((root_ / "notadir" / test::kConfigLeaf / "PARVISTA.INI").string()),
              std::string::npos)
        << e.what();
  }
}

TEST_F(ProfileFileTest, ReplacesTheFileAtomically) {
  Put("[Config]\nA=1\n");
  fs::create_directories(root_ / "keep");
  // The hard link is a second name for the same file content. Had the write truncated the file in
  // place, the new text would show through this link too.
  fs::create_hard_link(Ini(), root_ / "keep" / "old");
  TIniFile("PARVISTA.INI").WriteInteger("Config", "A", 2);
  // A rename gives the name a new file; the old file's content is untouched.
  std::ifstream old(root_ / "keep" / "old", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "[Config]\nA=1\n");
  EXPECT_EQ(Get(), "[Config]\nA=2\n");
}

}  // namespace
}  // namespace lw
