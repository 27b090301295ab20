#include "toolkit/qt/hack_host.h"

#include <unistd.h>

#include <QGuiApplication>

#include "toolkit/x11/x11_connection.h"

namespace tk::qt {
namespace {

constexpr int kLookIntervalMs = 250;

}  // namespace

std::unique_ptr<HackHost> OpenHackHost(std::uint32_t window, int argc, const char* const* argv) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return nullptr;
  const XWindow id = window != 0 ? window : X11DefaultRoot(x11->display());
  const std::optional<QSize> size = X11WindowSize(x11->connection(), id);
  if (!size) return nullptr;
  return std::make_unique<HackHost>(x11->connection(), id, *size,
                                    std::vector<std::string>(argv, argv + argc));
}

HackHost::HackHost(xcb_connection_t* connection, XWindow window, QSize size,
                   std::vector<std::string> argv)
    : connection_(connection),
      window_(window),
      size_(size),
      argv_(std::move(argv)),
      last_seen_(size) {}

void HackHost::Follow(std::function<void()> on_resized) {
  on_resized_ = std::move(on_resized);
  timer_ = std::make_unique<QTimer>();
  timer_->setInterval(kLookIntervalMs);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Look(); });
  timer_->start();
}

// A window that is gone is left to the watch on destroyed windows.
void HackHost::Look() {
  const std::optional<QSize> now = X11WindowSize(connection_, window_);
  if (!now) return;
  const bool settled = *now == last_seen_;
  last_seen_ = *now;
  if (settled && *now != size_) on_resized_();
}

void HackHost::Restart() const {
  std::vector<char*> argv;
  for (const std::string& argument : argv_) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Nothing of this run may live on in the next: a descriptor opened without
  // close-on-exec, such as a sound device's, would stay taken.
  close_range(3, ~0U, 0);
  execv("/proc/self/exe", argv.data());
}

}  // namespace tk::qt
