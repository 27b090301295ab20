#include "toolkit/qt/open_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>

#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

QStringList Patterns(const Text& patterns) {
  return ToQString(patterns).split(u';', Qt::SkipEmptyParts);
}

// Whether the folder holds a file the patterns take, in any letter case.
bool HoldsWhatIsLookedFor(const QString& folder, const Text& patterns) {
  const QDir dir(folder, {}, QDir::NoSort, QDir::Files);
  return !dir.entryList(Patterns(patterns)).isEmpty();
}

// Qt's chooser keeps its history for every Qt program in the user's
// configuration (QtProject.conf); this program writes no file but its
// settings. Qt's settings of the user go to a folder no file can be made in:
// the chooser starts afresh each time and keeps nothing.
void KeepQtSettingsOut() {
  static const bool redirected = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/qt"));
    return true;
  }();
  (void)redirected;
}

// An installed program's folder (/usr/bin) is no place to look for music in:
// a folder the user cannot write to and that holds nothing the chooser lists
// gives way to the user's music folder, or without one the home folder.
QString StartFolder(const OpenFileRequest& request) {
  const QString asked = ToQString(request.initial_folder);
  if (asked.isEmpty() || QFileInfo(asked).isWritable() ||
      HoldsWhatIsLookedFor(asked, request.filter_pattern)) {
    return asked;
  }
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  return !music.isEmpty() && QFileInfo(music).isDir() ? music : QDir::homePath();
}

}  // namespace

QString QtNameFilter(const Text& description, const Text& patterns) {
  return ToQString(description) + QStringLiteral(" (") + Patterns(patterns).join(u' ') + u')';
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* owner, const OpenFileRequest& request) {
  KeepQtSettingsOut();
  auto dialog = std::make_unique<QFileDialog>(
      owner, ToQString(request.title), StartFolder(request),
      QtNameFilter(request.filter_description, request.filter_pattern));
  // Qt's own chooser, not the desktop's, whose matching Qt cannot steer. The
  // patterns stay out of the list of filters, where Windows shows only the
  // description.
  dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  // Windows' names match in any letter case: "*.MP3" takes Song.Mp3 as well.
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
  // As with no flags to GetOpenFileNameA, a typed name of a file that does not
  // exist is taken too.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  return dialog;
}

std::optional<QString> ChooseFileToOpen(QWidget* owner, const OpenFileRequest& request) {
  const std::unique_ptr<QFileDialog> dialog = MakeOpenFileDialog(owner, request);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().first();
}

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
