#include "toolkit/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tk::qt {

void UseQtTranslations() {
  static const bool loaded = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      return false;
    }
    return QCoreApplication::installTranslator(translator);
  }();
  (void)loaded;
}

}  // namespace tk::qt
