// A hack's host window of fewer rows than the show is made for (a settings
// panel's preview pane): the show is laid out as on a screen of 480 rows and
// the window's shape, and Qt draws it scaled down into the window, so that
// the pane shows what a screen would. Qt takes its scale from the
// environment as the application starts, before it has a window to measure,
// so the host is measured first on a connection of its own.
#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QSize>

namespace tk::qt {

// The device pixels a layout pixel takes in a host of that size; nothing
// when the host has rows enough.
std::optional<double> HostScale(const QSize& host);

// Qt's scale for the application about to start in the hack's window (0 for
// the default screen's root), for as long as this lives: the user's own is
// given back once Qt has it, so that a start again, at another size, begins
// from it.
class HostScaleForQt {
 public:
  explicit HostScaleForQt(std::uint32_t window);
  ~HostScaleForQt();
  HostScaleForQt(const HostScaleForQt&) = delete;
  HostScaleForQt& operator=(const HostScaleForQt&) = delete;

 private:
  bool set_ = false;
  std::optional<QByteArray> users_;
};

}  // namespace tk::qt
