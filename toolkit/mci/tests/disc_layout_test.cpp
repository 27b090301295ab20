// Places on a disc as MCI writes and reads them, in msf and tmsf.
#include "toolkit/mci/disc_layout.h"

#include <gtest/gtest.h>

#include "toolkit/mci/mci_codes.h"

namespace tk::mci {
namespace {

// Track 1 at 0, track 2 at 2:00.00 (9000), track 3 at 2:30.10 (11260); the
// disc ends at 3:00.00 (13500).
const DiscLayout kDisc{.first_track = 1, .starts = {0, 9000, 11260}, .lead_out = 13500};

TEST(DiscLayoutTest, TrackAtFollowsTheStartsAndKeepsTheLastTrackAtTheEnd) {
  EXPECT_EQ(kDisc.TrackAt(0), 1);
  EXPECT_EQ(kDisc.TrackAt(8999), 1);
  EXPECT_EQ(kDisc.TrackAt(9000), 2);
  EXPECT_EQ(kDisc.TrackAt(11259), 2);
  EXPECT_EQ(kDisc.TrackAt(11260), 3);
  EXPECT_EQ(kDisc.TrackAt(13500), 3);
  EXPECT_EQ(kDisc.End(2), 11260);
  EXPECT_EQ(kDisc.End(3), 13500);
}

TEST(DiscLayoutTest, FormatsPlacesWithTwoDigitFields) {
  EXPECT_EQ(FormatPlace(kDisc, TimeFormat::kTmsf, 0), "01:00:00:00");
  EXPECT_EQ(FormatPlace(kDisc, TimeFormat::kTmsf, 11260), "03:00:00:00");
  EXPECT_EQ(FormatPlace(kDisc, TimeFormat::kTmsf, 11260 + 75 * 61 + 7), "03:01:01:07");
  // msf counts the two seconds before sector 0.
  EXPECT_EQ(FormatPlace(kDisc, TimeFormat::kMsf, 0), "00:02:00");
  EXPECT_EQ(FormatPlace(kDisc, TimeFormat::kMsf, 11260), "02:32:10");
}

struct PlaceCase {
  const char* name;
  TimeFormat format;
  Text text;
  std::int32_t code;
  Sector sector;
};

// The case prints as its name in the test's description.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class ReadPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ReadPlaceTest, ReadsAsMciDoes) {
  const PlaceResult result = ReadPlace(kDisc, GetParam().format, GetParam().text);
  EXPECT_EQ(result.code, GetParam().code);
  if (GetParam().code == kOk) {
    EXPECT_EQ(result.sector, GetParam().sector);
  }
}

constexpr auto kTmsf = TimeFormat::kTmsf;
constexpr auto kMsf = TimeFormat::kMsf;

INSTANTIATE_TEST_SUITE_P(
    Places, ReadPlaceTest,
    ::testing::Values(PlaceCase{"TrackAlone", kTmsf, u"2", kOk, 9000},
                      PlaceCase{"TrackWithLeadingZero", kTmsf, u"03", kOk, 11260},
                      PlaceCase{"TrackAndMinutes", kTmsf, u"1:1", kOk, 4500},
                      PlaceCase{"TrackMinutesSeconds", kTmsf, u"2:0:3", kOk, 9225},
                      PlaceCase{"AllFourFields", kTmsf, u"03:00:02:05", kOk, 11415},
                      PlaceCase{"EndOfTheLastTrack", kTmsf, u"3:0:29:65", kOk, 13500},
                      PlaceCase{"PastTheLastTrack", kTmsf, u"3:0:29:66", kErrOutOfRange, 0},
                      PlaceCase{"PastTheTrack", kTmsf, u"2:1:0", kErrOutOfRange, 0},
                      PlaceCase{"TrackZero", kTmsf, u"0", kErrOutOfRange, 0},
                      PlaceCase{"NoSuchTrack", kTmsf, u"4", kErrOutOfRange, 0},
                      PlaceCase{"FieldOver255", kTmsf, u"1:256", kErrBadInteger, 0},
                      PlaceCase{"FiveFields", kTmsf, u"1:0:0:0:0", kErrBadInteger, 0},
                      PlaceCase{"EmptyField", kTmsf, u"1::0", kErrBadInteger, 0},
                      PlaceCase{"ErrorText", kTmsf, u"Error:282", kErrBadInteger, 0},
                      PlaceCase{"Empty", kTmsf, u"", kErrBadInteger, 0},
                      PlaceCase{"MsfDiscStart", kMsf, u"0:2:0", kOk, 0},
                      PlaceCase{"MsfMinutes", kMsf, u"1", kOk, 4500 - 150},
                      PlaceCase{"MsfBeforeTheDisc", kMsf, u"0:1:74", kErrOutOfRange, 0},
                      PlaceCase{"MsfPastTheDisc", kMsf, u"3:2:1", kErrOutOfRange, 0},
                      PlaceCase{"MsfFourFields", kMsf, u"1:0:0:0", kErrBadInteger, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk::mci
