#include "scene/planet_text.h"

#include <initializer_list>
#include <string_view>

namespace orvella {
namespace {

// A fact line is kept as the list of its facts, one segment each, so that a
// single value can be corrected without retyping a 150-character caption.
// Segments carry their own leading ideographic space: the ticker runs line 2
// straight after line 1, and that space is the only gap between the two.
// Mercury to Mars write decimals with an ASCII full stop, Jupiter to Pluto
// with the fullwidth one; the captions have always looked that way.
using Segments = std::initializer_list<std::u16string_view>;

// Segments that read the same on several planets.
constexpr std::u16string_view kNickelIronCore = u"\u3000構造 中心核(ニッケル・鉄)";
constexpr std::u16string_view kSilicateMantle = u"\u3000マントル (珪酸塩)";
constexpr std::u16string_view kSilicateCrust = u"\u3000地殻 (珪酸塩)";
constexpr std::u16string_view kMetallicHydrogen = u"\u3000金属水素";
constexpr std::u16string_view kLiquidHydrogen = u"\u3000液体水素";
constexpr std::u16string_view kMoltenRockCore = u"\u3000構造 核(溶けた岩)";
constexpr std::u16string_view kDensityOnePointThree = u"\u3000密度(水＝1) 1．3";
constexpr std::u16string_view kCloudTopMinus210 = u"\u3000雲の最上層の温度 -210℃";

tk::Text Join(Segments segments) {
  tk::Text line;
  for (const std::u16string_view segment : segments) {
    line += segment;
  }
  return line;
}

void SetPlanet(PlanetTextTable& PlanetText, int planet, std::u16string_view name, Segments line1,
               Segments line2) {
  auto& row = PlanetText[static_cast<std::size_t>(planet)];
  row[0] = tk::Text(name);
  row[1] = Join(line1);
  row[2] = Join(line2);
}

void LoadMercury(PlanetTextTable& t) {
  SetPlanet(t, 1, u"水星 (Mercury)",
            {u"．．．太陽からの平均距離 5700万ｋｍ", u"\u3000半径 2440ｋｍ", kNickelIronCore,
             kSilicateMantle, kSilicateCrust, u"\u3000質量 (地球＝1) 0.055",
             u"\u3000密度 (水＝1) 5.43", u"\u3000表面重力 (地球＝1) 0.38",
             u"\u3000大気の組成  ヘリウムとナトリウムが主体", u"\u3000平均軌道速度 秒速47.36ｋｍ"},
            {u"\u3000公転周期 88地球日", u"\u3000自転周期 58.65地球日", u"\u3000軌道面の傾き 7度",
             u"\u3000自転軸の傾き 2度", u"\u3000最高気温 427℃(昼下がり)",
             u"\u3000最低気温 -183℃(深夜～明け方)"});
}

void LoadVenus(PlanetTextTable& t) {
  SetPlanet(
      t, 2, u"金星 (Venus)",
      {u"．．．太陽からの平均距離 1億820万ｋｍ", u"\u3000半径 6052ｋｍ", kNickelIronCore,
       kSilicateMantle, kSilicateCrust, u"\u3000質量 (地球＝1) 0.815", u"\u3000密度 (水＝1) 5.24",
       u"\u3000表面重力 (地球＝1) 0.91", u"\u3000大気の組成 二酸化炭素96.5%",
       u"、窒素3.5%と微量の二酸化硫黄"},
      {u"\u3000平均軌道速度 秒速35.02ｋｍ、公転周期 225地球日", u"\u3000自転周期 243.02地球日",
       u"\u3000軌道面の傾き 3度", u"\u3000自転軸の傾き 177度(自転の向きが逆)",
       u"\u3000表面温度 464℃(平均)", u"\u3000表面の圧力 92バール"});
}

void LoadMars(PlanetTextTable& t) {
  SetPlanet(
      t, 3, u"火星 (Mars)",
      {u"．．．太陽からの平均距離 2億2800万ｋｍ", u"\u3000半径 3396ｋｍ",
       u"\u3000構造 核(鉄・硫化鉄)", kSilicateMantle, kSilicateCrust, u"\u3000質量(地球＝1) 0.107",
       u"\u3000密度(水＝1) 3.93", u"\u3000表面重力(地球＝1) 0.38",
       u"\u3000平均軌道速度 秒速24.07ｋｍ", u"\u3000公転周期 687地球日"},
      {u"\u3000自転周期 24時間37分22秒", u"\u3000公転軌道面傾き 2度", u"\u3000自転軸の傾き 25度",
       u"\u3000表面温度 -153℃～20℃", u"\u3000大気の成分 二酸化炭素95.1%、窒素2.59%、アルゴン1.94%",
       u"、酸素0.16%、一酸化炭素0.06%、地表の気圧 6.36hPa"});
}

void LoadJupiter(PlanetTextTable& t) {
  SetPlanet(
      t, 4, u"木星 (Jupiter)",
      {u"．．．太陽からの平均距離 7億7850万ｋｍ", u"\u3000半径 71492ｋｍ(赤道)",
       u"\u3000構造 中心核(岩石と氷)", kMetallicHydrogen, kLiquidHydrogen,
       u"\u3000質量(地球＝1) 317．8", kDensityOnePointThree, u"\u3000表面重力(地球＝1) 2．36",
       u"\u3000平均軌道速度 秒速13．06km", u"\u3000公転周期 4333地球日、自転周期 9時間55分30秒"},
      {u"\u3000軌道面の傾き 1度", u"\u3000自転軸の傾き 3度", u"\u3000気温 1ナノバール 627℃",
       u"\u3000"
       u"0．1バール -161℃",
       u"\u3000"
       u"0．175バール -164℃",
       u"\u3000"
       u"1バール -108℃",
       u"\u3000雲の構造 アンモニアの氷", u"\u3000硫化水素アンモニウムの氷", u"\u3000水(氷と水滴)",
       u"\u3000大気の組成 水素89．8%、ヘリウム10．2%、メタン0．3%"});
}

void LoadSaturn(PlanetTextTable& t) {
  SetPlanet(t, 5, u"土星 (Saturn)",
            {u"．．．太陽からの平均距離 14億3200万ｋｍ", u"\u3000半径 60268ｋｍ(赤道)",
             u"\u3000構造 中心核(金属と岩石)", kMetallicHydrogen, kLiquidHydrogen,
             u"\u3000質量(地球＝1) 95．2", u"\u3000密度(水＝1) 0．69",
             u"\u3000表面重力(地球＝1) 0．92", u"\u3000平均軌道速度 秒速9．68km",
             u"\u3000公転周期 10759地球日", u"\u3000自転周期 10時間33分38秒"},
            {u"\u3000軌道面の傾き 2度", u"\u3000自転軸の傾き 27度",
             u"\u3000大気の構造(厚さ1000ｋｍ) 成層圏", u"\u3000対流圏界面", u"\u3000もやの層",
             u"\u3000アンモニアの氷の雲", u"\u3000硫化水素アンモニウムの雲", u"\u3000水の氷の雲",
             u"\u3000水素とヘリウムの気体", u"\u3000雲の最上層の温度 -139℃(1バール面)",
             u"\u3000大気の組成 水素96．3%、ヘリウム3．25%"});
}

void LoadUranus(PlanetTextTable& t) {
  SetPlanet(
      t, 6, u"天王星 (Uranus)",
      {u"．．．太陽からの平均距離 28億6700万ｋｍ", u"\u3000半径 25559ｋｍ(赤道)", kMoltenRockCore,
       u"\u3000氷(水・メタン・アンモニア)", u"\u3000気体(水素・ヘリウム)",
       u"\u3000質量(地球＝1) 14．5", kDensityOnePointThree, u"\u3000表面重力(地球＝1) 0．89",
       u"\u3000平均軌道速度 秒速6．80km", u"\u3000公転周期 30685地球日"},
      {u"\u3000自転周期 17時間14分24秒", u"\u3000軌道面の傾き 1度", u"\u3000自転軸の傾き 98度",
       u"\u3000大気の組成 水素82．5%、ヘリウム15．2%、メタン2．3%", kCloudTopMinus210});
}

void LoadNeptune(PlanetTextTable& t) {
  SetPlanet(
      t, 7, u"海王星 (Neptune)",
      {u"．．．太陽からの平均距離 45億1500万ｋｍ", u"\u3000半径 24764ｋｍ(赤道)", kMoltenRockCore,
       u"\u3000氷(水・メタン・アンモニア)", u"\u3000気体(水素・ヘリウム)",
       u"\u3000質量(地球＝1) 17．1", u"\u3000密度(水＝1) 1．6", u"\u3000表面重力(地球＝1) 1．12",
       u"\u3000平均軌道速度 秒速5．43km", u"\u3000公転周期 60189地球日"},
      {u"\u3000自転周期 16時間6分36秒", u"\u3000軌道面の傾き 2度", u"\u3000自転軸の傾き 28度",
       kCloudTopMinus210, u"\u3000大気の組成 水素80．0%、ヘリウム19．0%、メタン1．5%"});
}

void LoadPluto(PlanetTextTable& t) {
  SetPlanet(
      t, 8, u"冥王星 (Pluto)",
      {u"．．．太陽からの平均距離 59億640万ｋｍ", u"\u3000半径 1188ｋｍ", u"\u3000構造 核(岩石)",
       u"\u3000マントル (水の氷)", kSilicateCrust, u"\u3000質量(地球＝1) 0．0022",
       u"\u3000密度(水＝1) 1．9", u"\u3000表面重力(地球＝1) 0．06",
       u"\u3000平均軌道速度 秒速4．67km", u"\u3000公転周期 90560地球日"},
      {u"\u3000自転周期 6．39地球日(逆向き)", u"\u3000軌道面の傾き 17度",
       u"\u3000自転軸の傾き 123度", u"\u3000表面温度 -240℃～-226℃",
       u"\u3000大気の組成 窒素・メタン・一酸化炭素"});
}

}  // namespace

void LoadPlanetText(PlanetTextTable& PlanetText) {
  LoadMercury(PlanetText);
  LoadVenus(PlanetText);
  LoadMars(PlanetText);
  LoadJupiter(PlanetText);
  LoadSaturn(PlanetText);
  LoadUranus(PlanetText);
  LoadNeptune(PlanetText);
  LoadPluto(PlanetText);
}

}  // namespace orvella
