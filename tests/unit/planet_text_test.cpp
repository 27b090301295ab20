// The caption table: names, Mercury's lines to the character, and the shape
// every other planet's lines must keep for the ticker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "scene/planet_text.h"

namespace {

using orvella::LoadPlanetText;
using orvella::PlanetTextTable;

constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr char16_t kWideFullStop = u'\uFF0E';
constexpr const char* kEnglishNames[] = {"",       "Mercury", "Venus",   "Mars", "Jupiter",
                                         "Saturn", "Uranus",  "Neptune", "Pluto"};

class PlanetTextTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadPlanetText(table_); }
  const tk::Text& Cell(int planet, int line) const {
    return table_[static_cast<std::size_t>(planet)][static_cast<std::size_t>(line)];
  }
  PlanetTextTable table_{};
};

// True when `point` stands between two ASCII digits somewhere in `text`, which
// is what a decimal looks like in these captions.
bool HasDecimalWith(const tk::Text& text, char16_t point) {
  auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == point && digit(text[i - 1]) && digit(text[i + 1])) return true;
  }
  return false;
}

std::size_t Occurrences(const tk::Text& text, std::u16string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != tk::Text::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(PlanetTextTest, RowZeroStaysEmpty) {
  for (int line = 0; line < 3; ++line) EXPECT_TRUE(Cell(0, line).empty()) << "line " << line;
}

TEST_F(PlanetTextTest, NamesAreJapaneseThenEnglish) {
  const std::u16string_view names[] = {u"水星 (Mercury)",   u"金星 (Venus)",  u"火星 (Mars)",
                                       u"木星 (Jupiter)",   u"土星 (Saturn)", u"天王星 (Uranus)",
                                       u"海王星 (Neptune)", u"冥王星 (Pluto)"};
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(Cell(p, 0), names[p - 1]) << "planet " << p;
}

TEST_F(PlanetTextTest, MercuryLinesAreExact) {
  const std::u16string_view line1[] = {u"．．．太陽からの平均距離 5700万ｋｍ",
                                       u"\u3000半径 2440ｋｍ",
                                       u"\u3000構造 中心核(ニッケル・鉄)",
                                       u"\u3000マントル (珪酸塩)",
                                       u"\u3000地殻 (珪酸塩)",
                                       u"\u3000質量 (地球＝1) 0.055",
                                       u"\u3000密度 (水＝1) 5.43",
                                       u"\u3000表面重力 (地球＝1) 0.38",
                                       u"\u3000大気の組成  ヘリウムとナトリウムが主体",
                                       u"\u3000平均軌道速度 秒速47.36ｋｍ"};
  const std::u16string_view line2[] = {
      u"\u3000公転周期 88地球日",       u"\u3000自転周期 58.65地球日",
      u"\u3000軌道面の傾き 7度",        u"\u3000自転軸の傾き 2度",
      u"\u3000最高気温 427℃(昼下がり)", u"\u3000最低気温 -183℃(深夜～明け方)"};
  tk::Text expected1, expected2;
  for (auto s : line1) expected1 += s;
  for (auto s : line2) expected2 += s;

  EXPECT_EQ(Cell(1, 1), expected1);
  EXPECT_EQ(Cell(1, 2), expected2);
  EXPECT_EQ(Cell(1, 1).size(), 150u);
  EXPECT_EQ(Cell(1, 2).size(), 80u);
}

// The rotation periods as measured: Saturn's from its rings by Cassini, not
// the older radio period of the Voyagers (10時間39分22秒).
TEST_F(PlanetTextTest, RotationPeriodsAreTheMeasuredOnes) {
  const struct {
    int planet, line;
    std::u16string_view period;
  } periods[] = {
      {1, 2, u"自転周期 58.65地球日"},    {2, 2, u"自転周期 243.02地球日"},
      {3, 2, u"自転周期 24時間37分22秒"}, {4, 1, u"自転周期 9時間55分30秒"},
      {5, 1, u"自転周期 10時間33分38秒"}, {6, 2, u"自転周期 17時間14分24秒"},
      {7, 2, u"自転周期 16時間6分36秒"},  {8, 2, u"自転周期 6．39地球日(逆向き)"},
  };
  for (const auto& p : periods) {
    EXPECT_EQ(Occurrences(Cell(p.planet, p.line), p.period), 1u) << kEnglishNames[p.planet];
    EXPECT_EQ(Occurrences(Cell(p.planet, 3 - p.line), u"自転周期"), 0u) << kEnglishNames[p.planet];
  }
}

TEST_F(PlanetTextTest, SharedSegmentsAppearOnEveryPlanetThatUsesThem) {
  const struct {
    std::u16string_view segment;
    int line;
    std::vector<int> planets;
  } shared[] = {
      {u"\u3000構造 中心核(ニッケル・鉄)", 1, {1, 2}}, {u"\u3000マントル (珪酸塩)", 1, {1, 2, 3}},
      {u"\u3000地殻 (珪酸塩)", 1, {1, 2, 3, 8}},       {u"\u3000金属水素\u3000液体水素", 1, {4, 5}},
      {u"\u3000構造 核(溶けた岩)", 1, {6, 7}},         {u"\u3000密度(水＝1) 1．3", 1, {4, 6}},
      {u"\u3000雲の最上層の温度 -210℃", 2, {6, 7}},
  };
  for (const auto& s : shared) {
    for (int p : s.planets) {
      EXPECT_EQ(Occurrences(Cell(p, s.line), s.segment), 1u)
          << "planet " << p << " line " << s.line << " segment index " << (&s - shared);
    }
  }
}

// What the ticker and the captions rely on, planet by planet. Lengths are the
// nominal ones; the wording of a fact may move a line by a few characters.
struct LineShape {
  std::size_t length;
  int segments;
  int continuations;  // segments that carry on the one before without a space
};

struct PlanetShape {
  int planet;
  LineShape line1, line2;
  bool wide_decimals;  // U+FF0E rather than "." between digits
};

// How a failing case names its planet, instead of the bytes of the record.
void PrintTo(const PlanetShape& shape, std::ostream* out) {
  *out << kEnglishNames[shape.planet] << ": line 1 " << shape.line1.length << " characters in "
       << shape.line1.segments << " segments, line 2 " << shape.line2.length << " in "
       << shape.line2.segments << (shape.wide_decimals ? ", wide decimals" : ", ASCII decimals");
}

const PlanetShape kShapes[] = {
    {1, {150, 10, 0}, {80, 6, 0}, false},  {2, {147, 10, 1}, {100, 6, 0}, false},
    {3, {136, 10, 0}, {120, 6, 1}, false}, {4, {151, 10, 0}, {139, 10, 0}, true},
    {5, {149, 11, 0}, {138, 11, 0}, true}, {6, {148, 10, 0}, {85, 5, 0}, true},
    {7, {148, 10, 0}, {85, 5, 0}, true},   {8, {133, 10, 0}, {77, 5, 0}, true},
};

class PlanetShapeTest : public ::testing::TestWithParam<PlanetShape> {
 protected:
  void SetUp() override { LoadPlanetText(table_); }
  const tk::Text& Line(int line) const {
    return table_[static_cast<std::size_t>(GetParam().planet)][static_cast<std::size_t>(line)];
  }
  PlanetTextTable table_{};
};

TEST_P(PlanetShapeTest, LinesAreCloseToTheirNominalLength) {
  const PlanetShape& shape = GetParam();
  const auto near = [](std::size_t actual, std::size_t nominal) {
    return std::abs(static_cast<long>(actual) - static_cast<long>(nominal)) <= 3;
  };
  EXPECT_PRED2(near, Line(1).size(), shape.line1.length);
  EXPECT_PRED2(near, Line(2).size(), shape.line2.length);
}

TEST_P(PlanetShapeTest, LinesStartWhereTheTickerExpects) {
  EXPECT_EQ(Line(1).rfind(u"．．．太陽からの平均距離 ", 0), 0u) << "line 1";
  ASSERT_FALSE(Line(2).empty());
  EXPECT_EQ(Line(2).front(), kIdeographicSpace) << "line 2";
}

// Every segment opens with an ideographic space except the distance that opens
// line 1 and the continuations, so the spaces count the segments.
TEST_P(PlanetShapeTest, LinesHaveTheirSegmentCount) {
  const PlanetShape& shape = GetParam();
  const auto spaces = [](const tk::Text& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), kIdeographicSpace));
  };
  EXPECT_EQ(spaces(Line(1)) + 1 + shape.line1.continuations, shape.line1.segments) << "line 1";
  EXPECT_EQ(spaces(Line(2)) + shape.line2.continuations, shape.line2.segments) << "line 2";
}

TEST_P(PlanetShapeTest, DecimalsUseThePlanetsFullStop) {
  const bool wide = GetParam().wide_decimals;
  for (int line = 1; line <= 2; ++line) {
    EXPECT_FALSE(HasDecimalWith(Line(line), wide ? u'.' : kWideFullStop)) << "line " << line;
  }
  EXPECT_TRUE(HasDecimalWith(Line(1) + Line(2), wide ? kWideFullStop : u'.'));
}

INSTANTIATE_TEST_SUITE_P(AllPlanets, PlanetShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<PlanetShape>& info) {
                           return std::to_string(info.param.planet) +
                                  kEnglishNames[info.param.planet];
                         });

TEST(PlanetText, SecondLoadRebuildsTheSameTexts) {
  PlanetTextTable once{};
  LoadPlanetText(once);
  PlanetTextTable twice{};
  LoadPlanetText(twice);
  LoadPlanetText(twice);
  EXPECT_EQ(twice, once);
}

}  // namespace
