// A bare Qt window that shows what the saver's first frame shows (the form's
// grey with a black square where the disc is) and nothing else: the program
// that scripts/measure.sh times the saver's start against, in the same run.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
 public:
  BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(15, 15, 15));
    const int side = height() - 40;
    painter.fillRect((width() - side) / 2, 20, side, side, Qt::black);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.setGeometry(window.screen()->geometry());
  window.showFullScreen();
  return app.exec();
}
