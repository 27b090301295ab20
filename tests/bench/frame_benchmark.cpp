// Frame costs on the Linux backend, presented to an X server of the
// benchmark's own (Xvfb, waited for after each frame, so that its work counts
// too). A star-flight frame: clear the disc, one step of the star field, the
// planet stretched onto the disc, and the refresh that puts the disc's image
// on the window. A data-display frame: every square of the shimmer copied
// once and the yield that shows them. Each against a memcpy of the bytes the
// frame changes on the disc.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <cstring>
#include <vector>

#include "scene/data_display.h"
#include "scene/frame.h"
#include "scene/saver_window.h"
#include "scene/star_field.h"
#include "tests/support/virtual_display.h"
#include "toolkit/numeric.h"
#include "toolkit/qt/qt_system.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace {

// Qt paints nothing until the server has put the window on the screen.
void WaitUntilShown(tk::System& sys, const tk::qt::QtForm& form) {
  QElapsedTimer waited;
  waited.start();
  while (!form.Widget()->windowHandle()->isExposed() && waited.elapsed() < 5000) sys.DoEvents();
}

struct Flight {
  Flight(tk::System& sys, int disc) : saver(sys, settings, music) {
    orvella::Saver& s = saver;
    s.form = &sys.CreateForm({.caption = u"Orvella benchmark"});
    s.Display = &s.form->AddPictureBox({.visible = true, .width = disc, .height = disc});
    s.Pic_Orgn[1] = &s.form->AddPictureBox({.visible = false, .picture = "planet1"});
    s.Master = &s.form->AddPictureBox({.visible = false, .picture = "planet1"});
    s.Tiles.Resize(orvella::TileBound(disc));
    s.ShimmerX = static_cast<orvella::Integer>((disc - 280) / 2);
    s.ShimmerY = s.ShimmerX;
    s.form->Move(0, 0, 15.0 * disc, 15.0 * disc);
    s.form->Show();
    WaitUntilShown(sys, static_cast<tk::qt::QtForm&>(*s.form));
    s.DiscSize = disc;
    s.StarCount = 150;
    s.StarSpeed = 6;
    for (int i = 1; i <= 150; ++i) orvella::ResetStarRandom(s, i);
    s.gdi.SetStretchBltMode(s.Display->DeviceContext(), tk::kColorOnColor);
    s.gdi.SetWindowRgn(s.Display->WindowHandle(), s.gdi.CreateEllipticRgn(0, 0, disc, disc), true);
  }

  void Frame() {
    Draw();
    saver.Display->Refresh();
  }

  void Draw() {
    orvella::Saver& s = saver;
    orvella::ClearDisc(s);
    orvella::StarFieldStep(s, orvella::kStarsApproach);
    const int w = s.Pic_Orgn[1]->Width();
    orvella::StretchOntoDisc(s, (s.DiscSize - w) / 2, (s.DiscSize - w) / 2, w, w, *s.Pic_Orgn[1], w,
                             w);
  }

  void ShimmerFrame() {
    orvella::ShimmerFrame(saver);
    saver.sys.DoEvents();
  }

  // The bytes of the disc that one frame changed, once it is drawn.
  std::int64_t ChangedBytes() const {
    tk::qt::ChangedRows changed = static_cast<tk::qt::QtPictureBox*>(saver.Display)->Changed();
    std::int64_t pixels = 0;
    for (const QRect& rect : changed.Take()) pixels += std::int64_t{rect.width()} * rect.height();
    return pixels * 4;
  }

  orvella::Settings settings;
  orvella::SilentMusic music;
  orvella::Saver saver;
};

tk::System* g_system = nullptr;
Display* g_display = nullptr;

// Waits until the X server has done all that was sent to it.
void WaitForServer() {
  if (g_display) XSync(g_display, False);
}

// One memcpy of the bytes a frame changes: what a present cannot do cheaper.
void MemcpyReference(benchmark::State& state, std::int64_t bytes) {
  std::vector<char> from(static_cast<std::size_t>(bytes), 1), to(from.size(), 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

void BM_StarFlightFrame(benchmark::State& state) {
  Flight flight(*g_system, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    flight.Frame();
    WaitForServer();
  }
  state.counters["disc"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StarFlightFrame)->Arg(1040)->Arg(2120)->Unit(benchmark::kMicrosecond);

void BM_StarFlightMemcpyReference(benchmark::State& state) {
  Flight flight(*g_system, static_cast<int>(state.range(0)));
  flight.Frame();
  flight.Draw();
  MemcpyReference(state, flight.ChangedBytes());
}
BENCHMARK(BM_StarFlightMemcpyReference)->Arg(1040)->Arg(2120)->Unit(benchmark::kMicrosecond);

void BM_DataDisplayFrame(benchmark::State& state) {
  Flight flight(*g_system, static_cast<int>(state.range(0)));
  flight.saver.Display->SetAutoRedraw(false);
  for (auto _ : state) {
    flight.ShimmerFrame();
    WaitForServer();
  }
  state.counters["disc"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DataDisplayFrame)->Arg(1040)->Arg(2120)->Unit(benchmark::kMicrosecond);

void BM_DataDisplayMemcpyReference(benchmark::State& state) {
  Flight flight(*g_system, static_cast<int>(state.range(0)));
  flight.saver.Display->Refresh();
  orvella::ShimmerFrame(flight.saver);
  MemcpyReference(state, flight.ChangedBytes());
}
BENCHMARK(BM_DataDisplayMemcpyReference)->Arg(1040)->Arg(2120)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Large enough for the larger disc; without Xvfb the frames go off screen.
  const e2e::VirtualDisplay xvfb("", "2160x2160x24");
  if (xvfb.Name().empty()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", xvfb.Name().c_str());
  }
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  tk::qt::QtSystem sys(u"/s");
  g_system = &sys;
  if (const auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>()) {
    g_display = x11->display();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
