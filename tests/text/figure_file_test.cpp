/*
 * Tests reading ('R') and writing ('W') figure files through FigureFile. The file holds, in order:
 * the step count; the step codes; five input and then five output reference lines per step; eleven
 * counts; the number, point, line and circle records; and a REV line for each flagged step. The
 * text is CRLF lines in Shift-JIS, and FigureText gives the same text before encoding. Most tests
 * build lines with the helpers below, load them and check fields, or save and compare bytes. Round
 * trips must then reproduce the same bytes.
 */
#include "text/figure_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cli/scripted_shell.h"
#include "platform_posix/posix_file_system.h"
#include "source_dir.h"
#include "text/figure_file_writer.h"
#include "text/file_test_support.h"

namespace zm {
namespace {

using testing_files::CrLfLines;
using testing_files::ReadBytes;
using testing_files::SjisLines;
using testing_files::TempDir;
using testing_files::WriteBytes;

class FigureFileTest : public ::testing::Test {
 protected:
  void SetUp() override { NewFigure(fig, kStandardCapacity); }

  // Save and Load both use the fixture's one path, so a load reads whatever the last save wrote.
  FileStatus Save() { return FigureFile(fig, shell, files, path, 'W'); }
  FileStatus Load() { return FigureFile(fig, shell, files, path, 'R'); }
  FileStatus LoadLines(const std::vector<std::string>& lines) {
    WriteBytes(path, SjisLines(lines));
    return Load();
  }

  TempDir dir;
  std::string path = dir.File("figure.txt");
  Figure fig;
  ScriptedShell shell;
  PosixFileSystem files;
};

// Block 5 of a figure whose counts are c0 ... c3 (entries 4 ... 10 zero).
std::vector<std::string> Counts(int c0, int c1, int c2, int c3) {
  std::vector<std::string> lines = {std::to_string(c0), std::to_string(c1), std::to_string(c2),
                                    std::to_string(c3)};
  lines.insert(lines.end(), 7, "0");
  return lines;
}

// Concatenates line lists. The left side is taken by value and extended.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One point record at (x, y) named `name`, a free point as the program places it.
std::vector<std::string> PointLines(const std::string& xy, const std::string& name) {
  // The -1 lines are the valid check and the independence flag set to true; colour 7, locus colour
  // 0 and binding 0,0 follow the other fields.
  return {xy, "7", "0", "-1", "0", "-1", "0,0", "0", "\"" + name + "\""};
}

// With no steps there are no code or reference lines: the step count and the eleven counts make
// twelve zeros.
TEST_F(FigureFileTest, WritesAnEmptyFigureAsTwelveZeroLines) {
  ASSERT_EQ(Save(), FileStatus::kDone);
  EXPECT_EQ(ReadBytes(path), CrLfLines(std::vector<std::string>(12, "0")));
  EXPECT_TRUE(shell.Log().empty());
}

// A figure touching every field: the exact text, the Shift-JIS bytes, and every field back.
class FigureFileLayoutTest : public FigureFileTest {
 protected:
  void SetUp() override {
    FigureFileTest::SetUp();
    fig.StepCount = 2;
    fig.StepCode[1].Assign("PNEW");
    fig.StepOut[1][1] = {kPoint, 1};
    fig.StepCode[2].Assign("PC3");
    fig.StepIn[2][1] = {kCircle, 1};
    fig.StepIn[2][2] = {kCircle, 2};
    // A still-unchosen input is written as 100,0.
    fig.StepIn[2][3] = {kNeedsNumber, 0};
    fig.StepOut[2][1] = {kPoint, 2};
    fig.StepOut[2][2] = {kPoint, 3};
    fig.SwapFlag[2] = kTrue;
    // Entry 7 (value 5) has no objects behind it but is still written and read back as it stands.
    fig.ObjCount = {2, 3, 1, 1, 0, 0, 0, 5, 0, 0, 0};

    NumberRec& n1 = fig.Numbers[1];
    n1.value = 0.5;
    n1.check = kValid;
    n1.name.Assign("距離(直線1, 円2)");
    NumberRec& n2 = fig.Numbers[2];
    n2.value = -0.25;
    n2.name.Assign("x");
    n2.formula.Assign("N1+N1");
    // A true independence flag is written as -1 on the line after the number. Number 1's false
    // flag is written as 0.
    n2.independenceFlag = kTrue;

    PointRec& p = fig.Points[1];
    // Aggregate order: x, y, colour, locus colour, check, an unnamed 0 field, independence flag,
    // binding kind, binding index, parameter, name.
    p = {1e20, 1.5e-7, 3, 4, kValid, 0, kTrue, 2, 1, 1.0 / 3.0, p.name};
    p.name.Assign("P");

    LineRec& l = fig.Lines[1];
    l.end1 = {-1, 2};
    l.end2 = {3, 4};
    l.check = kValid;
    l.kind = 1;
    l.direction = {0.6, 0.8};

    CircleRec& c = fig.Circles[1];
    c.radius = 2.5;
    c.check = kValid;
    c.name.Assign("円");
  }

  // Number 2's check was never set and is written as 0. Points 2 and 3 were never named and are
  // written as B and C. Reals use an E exponent of at least two digits and 15 significant digits,
  // as in 0.333333333333333.
  static std::vector<std::string> ExpectedLines() {
    return {
        "2", "\"PNEW\"", "\"PC3\"",
        "0,0", "0,0", "0,0", "0,0", "0,0",          // inputs of step 1
        "3,1", "3,2", "100,0", "0,0", "0,0",        // inputs of step 2
        "1,1", "0,0", "0,0", "0,0", "0,0",          // outputs of step 1
        "1,2", "1,3", "0,0", "0,0", "0,0",          // outputs of step 2
        "2", "3", "1", "1", "0", "0", "0", "5", "0", "0", "0",
        "0.5,-1,\"距離(直線1, 円2)@\"", "0",
        "-0.25,0,\"x@N1+N1\"", "-1",
        "1E+20,1.5E-07", "3", "4", "-1", "0", "-1", "2,1", "0.333333333333333", "\"P\"",
        "0,0", "7", "0", "0", "0", "0", "0,0", "0", "\"B\"",
        "0,0", "7", "0", "0", "0", "0", "0,0", "0", "\"C\"",
        "-1,2", "3,4", "-1", "1", "0.6,0.8", "7", "0", "\"1\"",
        "0,0", "2.5", "-1", "7", "0", "\"円\"",
        "REV=2",
    };
  }
};

TEST_F(FigureFileLayoutTest, WritesEveryBlockInOrderInShiftJis) {
  EXPECT_EQ(FigureText(fig), CrLfLines(ExpectedLines()));
  ASSERT_EQ(Save(), FileStatus::kDone);
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes, SjisLines(ExpectedLines()));
  // The code page itself, not only whatever the encoder does: 距離 is 8B97 97A3.
  EXPECT_NE(bytes.find("0.5,-1,\"\x8B\x97\x97\xA3("), std::string::npos);
}

TEST_F(FigureFileLayoutTest, ReadsBackEveryFieldAndWritesTheSameBytesAgain) {
  ASSERT_EQ(Save(), FileStatus::kDone);
  const std::string first = ReadBytes(path);
  // The written figure is copied before the reset so every loaded field can be compared with it.
  const Figure written = fig;
  NewFigure(fig, kStandardCapacity);
  ASSERT_EQ(Load(), FileStatus::kDone);
  EXPECT_TRUE(shell.Log().empty());

  EXPECT_EQ(fig.StepCount, 2);
  EXPECT_EQ(fig.ObjCount, written.ObjCount);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(fig.StepCode[i], written.StepCode[i]);
    EXPECT_EQ(fig.StepIn[i], written.StepIn[i]);
    EXPECT_EQ(fig.StepOut[i], written.StepOut[i]);
    EXPECT_EQ(fig.SwapFlag[i], written.SwapFlag[i]);
  }
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    const NumberRec& n = fig.Numbers[i];
    const NumberRec& w = written.Numbers[i];
    EXPECT_EQ(n.value, w.value);
    EXPECT_EQ(n.check, w.check);
    EXPECT_EQ(n.name, w.name);
    EXPECT_EQ(n.formula, w.formula);
    EXPECT_EQ(n.independenceFlag, w.independenceFlag);
  }
  const PointRec& p = fig.Points[1];
  EXPECT_EQ(p.x, 1e20);
  EXPECT_EQ(p.y, 1.5e-7);
  EXPECT_EQ(p.colour, 3);
  EXPECT_EQ(p.locusColour, 4);
  EXPECT_EQ(p.check, kValid);
  EXPECT_EQ(p.independenceFlag, kTrue);
  EXPECT_EQ(p.bindingKind, 2);
  EXPECT_EQ(p.bindingIndex, 1);
  // Only 15 significant digits are written, so one third comes back close, not equal.
  EXPECT_NEAR(p.parameter, 1.0 / 3.0, 1e-15);  // 15 significant digits survive
  // Names are held ten characters wide: P followed by nine blanks.
  EXPECT_EQ(p.name.Padded(), "P         ");
  EXPECT_EQ(fig.Points[3].name.Trimmed(), "C");
  const LineRec& l = fig.Lines[1];
  EXPECT_EQ(l.end1.x, -1);
  EXPECT_EQ(l.end2.y, 4);
  EXPECT_EQ(l.kind, 1);
  EXPECT_EQ(l.direction.x, 0.6);
  EXPECT_EQ(l.direction.y, 0.8);
  EXPECT_EQ(fig.Circles[1].radius, 2.5);
  EXPECT_EQ(fig.Circles[1].name.Trimmed(), "円");

  ASSERT_EQ(Save(), FileStatus::kDone);
  // A second save of the loaded figure must match the first file byte for byte.
  EXPECT_EQ(ReadBytes(path), first);
}

// Name and formula are joined with @. On reading, what follows the first @ up to the next one
// becomes the formula: a@b saved with N1*N2 reads back as name a and formula b.
TEST_F(FigureFileTest, SplitsTheNameAtItsFirstAtSign) {
  struct Case {
    const char* name;
    const char* formula;
    const char* readName;
    const char* readFormula;
  } cases[] = {
      {"AB", "", "AB", ""},
      {"P@Q", "", "P", "Q"},
      {"a@b", "N1*N2", "a", "b"},
      {"", "N1/N2", "", "N1/N2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewFigure(fig, kStandardCapacity);
    fig.ObjCount[kNumber] = 1;
    fig.Numbers[1].name.Assign(c.name);
    fig.Numbers[1].formula.Assign(c.formula);
    ASSERT_EQ(Save(), FileStatus::kDone);
    ASSERT_EQ(Load(), FileStatus::kDone);
    EXPECT_EQ(fig.Numbers[1].name.Trimmed(), c.readName);
    EXPECT_EQ(fig.Numbers[1].formula.Trimmed(), c.readFormula);
  }
}

// Texts the layout cannot hold as they are: a quote would end the item, a line end the record,
// and a character outside the code page has no bytes.
TEST_F(FigureFileTest, WritesTextsThatTheLayoutCannotHoldSoThatTheFileStillReads) {
  // A quote becomes an apostrophe, each of CR and LF becomes a blank, and a character with no
  // Shift-JIS bytes becomes ?.
  struct Case {
    const char* name;
    const char* written;
    const char* readBack;
  } cases[] = {
      {"a\"b", "\"a'b\"", "a'b"},
      {"a\r\nb", "\"a  b\"", "a  b"},
      {"点한", "\"点?\"", "点?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    NewFigure(fig, kStandardCapacity);
    fig.ObjCount[kPoint] = 1;
    fig.Points[1].name.Assign(c.name);
    ASSERT_EQ(Save(), FileStatus::kDone);
    EXPECT_NE(ReadBytes(path).find(EncodeSjis(std::string("\r\n") + c.written + "\r\n")),
              std::string::npos);
    ASSERT_EQ(Load(), FileStatus::kDone);
    EXPECT_EQ(fig.Points[1].name.Trimmed(), c.readBack);
  }
}

// NaN and both infinities are written as 0. The centre line reads 0,0 and the radius 0, and both
// load back.
TEST_F(FigureFileTest, WritesAValueThatIsNotFiniteAsZero) {
  fig.ObjCount[kCircle] = 1;
  fig.Circles[1].radius = std::nan("");
  fig.Circles[1].centre = {INFINITY, -INFINITY};
  ASSERT_EQ(Save(), FileStatus::kDone);
  EXPECT_NE(ReadBytes(path).find("0,0\r\n0\r\n"), std::string::npos);
  ASSERT_EQ(Load(), FileStatus::kDone);
  EXPECT_EQ(fig.Circles[1].radius, 0);
}

// At 15 digits, 1.7976931348623157E+308 would round up to 1.79769313486232E+308, past the largest
// double, so it keeps all 17 digits. 1.2345678901234567 becomes 1.23456789012346, and -.25 becomes
// -0.25.
TEST_F(FigureFileTest, SavesEveryValueThatLoadedSoThatItLoadsAgain) {
  // Fifteen digits of the largest magnitudes round beyond the largest double: those are written
  // with all the digits they need.
  struct Case {
    const char* loaded;
    const char* written;
  } cases[] = {
      {"1.7976931348623157E+308", "1.7976931348623157E+308"},
      {"-1.7976931348623157E+308", "-1.7976931348623157E+308"},
      {"1.79769313486231E+308", "1.79769313486231E+308"},
      {"1.2345678901234567", "1.23456789012346"},
      {"-.25", "-0.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loaded);
    const auto lines = std::vector<std::string>{"0"} + Counts(0, 1, 0, 0) +
                       PointLines(std::string(c.loaded) + ",0", "A");
    ASSERT_EQ(LoadLines(lines), FileStatus::kDone);
    ASSERT_EQ(Save(), FileStatus::kDone);
    EXPECT_NE(ReadBytes(path).find(std::string("\r\n") + c.written + ",0\r\n"), std::string::npos);
    ASSERT_EQ(Load(), FileStatus::kDone) << shell.Log().back();
    EXPECT_EQ(fig.Points[1].x, std::strtod(c.written, nullptr));
  }
}

// Two steps need twenty reference lines. Codes are cut to five characters or filled with blanks.
TEST_F(FigureFileTest, CutsOrFillsCodesToFiveCharacters) {
  const auto lines = std::vector<std::string>{"2", "\"ABCDEFG\"", "\"P1\""} +
                     std::vector<std::string>(20, "0,0") + Counts(0, 0, 0, 0);
  ASSERT_EQ(LoadLines(lines), FileStatus::kDone);
  EXPECT_EQ(fig.StepCode[1].Padded(), "ABCDE");
  EXPECT_EQ(fig.StepCode[2].Padded(), "P1   ");
}

// An integer field also takes real text with an integral value: 7.0, +7 and 70E-1 all read as 7.
// Reals accept a D exponent, a leading or trailing point, a sign and surrounding blanks.
TEST_F(FigureFileTest, ReadsAnyDecimalTextWhereANumberBelongs) {
  struct Case {
    const char* x;
    double value;
    const char* colour;
  } cases[] = {
      {".5", 0.5, "7"},       {"0.5", 0.5, "7.0"},    {"+0.5", 0.5, "+7"},
      {"5E-1", 0.5, "7"},     {"5e-01", 0.5, "70E-1"}, {"5D-1", 0.5, "7"},
      {"-.25", -0.25, "7"},   {"-0.25", -0.25, "7"},   {"  12 ", 12, " 7 "},
      {"1E+20", 1e20, "7"},   {"3.", 3, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const auto lines = std::vector<std::string>{"0"} + Counts(0, 1, 0, 0) +
                       std::vector<std::string>{std::string(c.x) + ",0", c.colour, "0", "-1",
                                                "0", "-1", "0,0", "0", "\"A\""};
    ASSERT_EQ(LoadLines(lines), FileStatus::kDone);
    EXPECT_EQ(fig.Points[1].x, c.value);
    EXPECT_EQ(fig.Points[1].colour, 7);
  }
}

// REV matches in any letter case, with blanks allowed around = and before the line. Any other line
// after the records is skipped. 2.5 rounds to the even 2.
TEST_F(FigureFileTest, SetsTheSwapFlagOfEveryRevLine) {
  struct Case {
    std::vector<std::string> tail;
    std::vector<int> flagged;
  } cases[] = {
      {{"REV=3"}, {3}},
      {{"rev = 3"}, {3}},
      {{" Rev=3.0"}, {3}},
      {{"X=3"}, {}},
      {{"REV=1", "garbage, \"x\"", "", "REV=60"}, {1, 60}},
      {{"REV=2.5"}, {2}},  // the nearest integer, a half to the even one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail.front());
    const auto lines = std::vector<std::string>{"0"} + Counts(0, 0, 0, 0) + c.tail;
    ASSERT_EQ(LoadLines(lines), FileStatus::kDone);
    for (int k = 1; k <= fig.StepCapacity(); ++k) {
      const bool flagged = std::find(c.flagged.begin(), c.flagged.end(), k) != c.flagged.end();
      EXPECT_EQ(fig.SwapFlag[k], flagged ? kTrue : kFalse) << "step " << k;
    }
  }
}

// The older layout has no independence-flag line after each number; the current pass runs
// out of place, which beeps as every failure of the reader does, and the older pass reads the
// file without a message.
TEST_F(FigureFileTest, ReadsTheOlderLayoutWithoutIndependenceFlags) {
  // Each case's number lines carry no flag lines, so the current pass fails, the log holds only
  // its beep, and the older pass reads all of it.
  struct Case {
    const char* what;
    std::vector<std::string> numbers;
  } cases[] = {
      {"two numbers", {"30,-1,\"@\"", "9.05538513813742,-1,\"AB@\""}},
      {"one integral number", {"30,-1,\"n@\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int count = static_cast<int>(c.numbers.size());
    const auto lines = std::vector<std::string>{"0"} + Counts(count, 2, 0, 0) + c.numbers +
                       PointLines("-4,-3", "A") + PointLines("5,-2", "B");
    shell.ClearLog();
    ASSERT_EQ(LoadLines(lines), FileStatus::kDone);
    EXPECT_EQ(shell.Log(), std::vector<std::string>{"beep"});
    EXPECT_EQ(fig.ObjCount[kNumber], count);
    EXPECT_EQ(fig.Numbers[1].value, 30);
    // The check of -1 in each number line reads back as kValid.
    EXPECT_EQ(fig.Numbers[count].check, kValid);
    for (int i = 1; i <= count; ++i) EXPECT_EQ(fig.Numbers[i].independenceFlag, 0);
    EXPECT_EQ(fig.Points[1].x, -4);
    EXPECT_EQ(fig.Points[2].y, -2);
    // The point records are the same in both layouts, so point 2's -1 flag reads as kTrue.
    EXPECT_EQ(fig.Points[2].independenceFlag, kTrue);
    EXPECT_EQ(fig.Points[2].name.Trimmed(), "B");
  }
}

// The stored name old is replaced by PQ, the names of the two points the ND2P step measures.
TEST_F(FigureFileTest, RebuildsTheLabelsAfterReading) {
  const auto lines = std::vector<std::string>{"1", "\"ND2P\"", "1,1", "1,2", "0,0", "0,0",
                                              "0,0", "0,1", "0,0", "0,0", "0,0", "0,0"} +
                     Counts(1, 2, 0, 0) + std::vector<std::string>{"9,-1,\"old@\"", "0"} +
                     PointLines("0,0", "P") + PointLines("1,0", "Q");
  ASSERT_EQ(LoadLines(lines), FileStatus::kDone);
  EXPECT_EQ(fig.Numbers[1].name.Trimmed(), "PQ");
}

// A missing file returns kMissing with only a beep, and whatever the figure held before is
// cleared.
TEST_F(FigureFileTest, MissingFileBeepsAndLeavesAnEmptyFigure) {
  fig.StepCount = 3;
  fig.ObjCount[kPoint] = 2;
  EXPECT_EQ(FigureFile(fig, shell, files, dir.File("absent.txt"), 'R'), FileStatus::kMissing);
  EXPECT_EQ(shell.Log(), std::vector<std::string>{"beep"});
  EXPECT_EQ(fig.StepCount, 0);
  EXPECT_EQ(fig.ObjCount[kPoint], 0);
}

// A 60-step fixture: its loaded counts and sample fields are checked, then save must reproduce the
// fixture byte for byte, and a further load and save must reproduce that again.
TEST_F(FigureFileTest, RoundTripOfTheBenchmarkFigureKeepsEveryByte) {
  const std::string original = ReadBytes(ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt");
  ASSERT_FALSE(original.empty());
  ASSERT_EQ(FigureFile(fig, shell, files, ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt", 'R'),
            FileStatus::kDone);
  EXPECT_TRUE(shell.Log().empty());
  EXPECT_EQ(fig.StepCount, 60);
  EXPECT_EQ(fig.ObjCount[kNumber], 17);
  EXPECT_EQ(fig.ObjCount[kPoint], 26);
  EXPECT_EQ(fig.ObjCount[kLine], 17);
  EXPECT_EQ(fig.ObjCount[kCircle], 10);
  EXPECT_EQ(fig.Numbers[15].name.Trimmed(), "角度(直線AB, 直線BC)");
  EXPECT_EQ(fig.Numbers[17].value, -0.0183660405678902);
  EXPECT_EQ(fig.Numbers[4].independenceFlag, kTrue);
  EXPECT_EQ(fig.StepCode[43].Padded(), "PO*  ");

  ASSERT_EQ(Save(), FileStatus::kDone);
  const std::string first = ReadBytes(path);
  EXPECT_EQ(first, original);
  ASSERT_EQ(Load(), FileStatus::kDone);
  ASSERT_EQ(Save(), FileStatus::kDone);
  EXPECT_EQ(ReadBytes(path), first);
}

}  // namespace
}  // namespace zm
