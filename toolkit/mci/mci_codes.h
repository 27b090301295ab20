// MCI's result codes with the values Windows gives them: the error base 256
// plus the error's number. Only the codes this interpreter returns.
#pragma once

#include <cstdint>

namespace tk::mci {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kErrUnrecognizedKeyword = 259;
constexpr std::int32_t kErrUnrecognizedCommand = 261;
constexpr std::int32_t kErrInvalidDeviceName = 263;
constexpr std::int32_t kErrDeviceOpen = 265;
constexpr std::int32_t kErrMissingCommandString = 267;
constexpr std::int32_t kErrParamOverflow = 268;
constexpr std::int32_t kErrMissingStringArgument = 269;
constexpr std::int32_t kErrBadInteger = 270;
constexpr std::int32_t kErrMissingParameter = 273;
constexpr std::int32_t kErrFileNotFound = 275;
constexpr std::int32_t kErrDeviceNotReady = 276;
constexpr std::int32_t kErrOutOfRange = 282;
constexpr std::int32_t kErrMissingDeviceName = 292;
constexpr std::int32_t kErrBadTimeFormat = 293;
constexpr std::int32_t kErrNoClosingQuote = 294;
constexpr std::int32_t kErrInvalidFile = 296;
constexpr std::int32_t kErrDeviceNotInstalled = 306;
constexpr std::int32_t kErrWaveOutputsUnsuitable = 326;
constexpr std::int32_t kErrFileRead = 348;

}  // namespace tk::mci
