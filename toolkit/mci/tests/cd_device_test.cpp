// A drive with no disc that can be read: it opens, reports "not ready", and
// every question about the disc fails, as the CD poll needs to stop.
#include "toolkit/mci/cd_device.h"

#include <gtest/gtest.h>

namespace tk::mci {
namespace {

Reply Ask(Reply (Device::*command)(Words&), Device& device, std::vector<Text> words) {
  Words rest(std::move(words));
  return (device.*command)(rest);
}

TEST(CdDeviceWithoutDisc, IsNotReadyAndFailsEveryQuestionAboutTheDisc) {
  AudioOutput output;
  Worker worker;
  CdDevice device(output, worker, nullptr, std::nullopt);
  const Reply mode = Ask(&Device::Status, device, {u"mode"});
  EXPECT_EQ(mode.code, kOk);
  EXPECT_EQ(mode.text, "not ready");
  EXPECT_EQ(Ask(&Device::Set, device, {u"time", u"format", u"tmsf"}).code, kOk);
  EXPECT_EQ(Ask(&Device::Status, device, {u"current", u"track"}).code, kErrDeviceNotReady);
  EXPECT_EQ(Ask(&Device::Status, device, {u"number", u"of", u"tracks"}).code, kErrDeviceNotReady);
  EXPECT_EQ(Ask(&Device::Status, device, {u"position", u"track", u"1"}).code, kErrDeviceNotReady);
  EXPECT_EQ(Ask(&Device::Play, device, {}).code, kErrDeviceNotReady);
  EXPECT_EQ(Ask(&Device::Play, device, {u"from", u"1"}).code, kErrDeviceNotReady);
  EXPECT_EQ(Ask(&Device::Stop, device, {}).code, kErrDeviceNotReady);
}

}  // namespace
}  // namespace tk::mci
