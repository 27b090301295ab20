#include "toolkit/qt/ignored_input.h"

#include <QCoreApplication>
#include <QEvent>

namespace tk::qt {

IgnoredInput::IgnoredInput() { QCoreApplication::instance()->installEventFilter(this); }

IgnoredInput::~IgnoredInput() { QCoreApplication::instance()->removeEventFilter(this); }

bool IgnoredInput::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu: return true;
    default: return false;
  }
}

}  // namespace tk::qt
