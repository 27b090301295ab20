#include "toolkit/numeric.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double in;
    double out;
  } cases[] = {
      {326.5, 326}, {215.5, 216}, {45.5, 46},  {46.5, 46},    {47.5, 48},   {0.5, 0},
      {1.5, 2},     {-0.5, 0},    {-1.5, -2},  {-2.5, -2},    {203.5, 204}, {363.5, 364},
      {364.5, 364}, {2.4999, 2},  {2.5001, 3}, {-2.5001, -3}, {0, 0},       {-7, -7},
  };
  for (const Case& c : cases) EXPECT_EQ(num::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Floor, GoesTowardsMinusInfinity) {
  EXPECT_EQ(num::Floor(0.88), 0);
  EXPECT_EQ(num::Floor(-0.88), -1);
  EXPECT_EQ(num::Floor(-9.0), -9);
  EXPECT_EQ(num::Floor(2.9), 2);
}

TEST(SingleStep, PictureStepsHeldInSinglePrecision) {
  // 280 / 100 in single precision is slightly below 2.8, so fifty steps come
  // out just below 140 and still round to 140.
  const float step = 280.0f / 100.0f;
  const double frame50 = 50 * static_cast<double>(step);
  EXPECT_LT(frame50, 140.0);
  EXPECT_EQ(num::RoundHalfEven(frame50), 140.0);
  EXPECT_LT(static_cast<double>(num::ToSingle(5.6L)), 5.6);
}

TEST(Storage, SixteenAndThirtyTwoBitRanges) {
  EXPECT_EQ(num::ToInteger(32767.0), 32767);
  EXPECT_EQ(num::ToInteger(-32768.0), -32768);
  EXPECT_EQ(num::ToInteger(32767.5), std::nullopt);  // rounds to 32768
  EXPECT_EQ(num::ToInteger(40000.0), std::nullopt);
  EXPECT_EQ(num::ToInteger(-0.5), 0);
  EXPECT_EQ(num::ToLong(2147483647.0), 2147483647);
  EXPECT_EQ(num::ToLong(2147483648.0), std::nullopt);
  EXPECT_EQ(num::ToLong(1e300), std::nullopt);
  EXPECT_EQ(num::ToLong(std::nan("")), std::nullopt);
  EXPECT_EQ(num::RoundToLong(1e300), INT32_MAX);
  EXPECT_EQ(num::RoundToLong(-1e300), INT32_MIN);
}

TEST(Boolean, TrueIsMinusOne) {
  EXPECT_EQ(num::ToBoolean(true), -1);
  EXPECT_EQ(num::ToBoolean(false), 0);
  EXPECT_TRUE(num::IsTrue(num::kTrue));
  EXPECT_FALSE(num::IsTrue(num::kFalse));
}

}  // namespace
