#include "toolkit/qt/handles.h"

#include <utility>

namespace tk::qt {
namespace {

constexpr Handle kWindowBase = Handle{1} << 40;
constexpr Handle kDcBase = Handle{2} << 40;
constexpr Handle kRegionBase = Handle{3} << 40;

// The index of a handle in the table that counts from base, if it is one.
template <typename Entry>
std::optional<std::size_t> IndexOf(Handle handle, Handle base, const std::vector<Entry>& table) {
  if (handle < base || handle >= base + static_cast<Handle>(table.size())) return std::nullopt;
  return static_cast<std::size_t>(handle - base);
}

}  // namespace

Hwnd Handles::AddWindow(QWidget* widget, QtForm* form) {
  windows_.push_back({widget, form});
  return kWindowBase + static_cast<Handle>(windows_.size()) - 1;
}

Hdc Handles::AddDeviceContext(QtPictureBox* box) {
  dcs_.push_back({box});
  return kDcBase + static_cast<Handle>(dcs_.size()) - 1;
}

Hrgn Handles::AddRegion(const QRegion& region) {
  regions_.emplace_back(region);
  return kRegionBase + static_cast<Handle>(regions_.size()) - 1;
}

const Handles::Window* Handles::FindWindowEntry(Hwnd hwnd) const {
  const auto index = IndexOf(hwnd, kWindowBase, windows_);
  return index ? &windows_[*index] : nullptr;
}

QWidget* Handles::Widget(Hwnd hwnd) const {
  const Window* entry = FindWindowEntry(hwnd);
  return entry ? entry->widget.data() : nullptr;
}

QtForm* Handles::Form(Hwnd hwnd) const {
  const Window* entry = FindWindowEntry(hwnd);
  return entry && entry->widget ? entry->form : nullptr;
}

Hwnd Handles::HandleOf(const QWidget* widget) const {
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    if (widget && windows_[i].widget == widget) return kWindowBase + static_cast<Handle>(i);
  }
  return 0;
}

DeviceContext* Handles::Dc(Hdc hdc) {
  const auto index = IndexOf(hdc, kDcBase, dcs_);
  return index ? &dcs_[*index] : nullptr;
}

std::optional<QRegion> Handles::TakeRegion(Hrgn hrgn) {
  const auto index = IndexOf(hrgn, kRegionBase, regions_);
  if (!index) return std::nullopt;
  return std::exchange(regions_[*index], std::nullopt);
}

}  // namespace tk::qt
