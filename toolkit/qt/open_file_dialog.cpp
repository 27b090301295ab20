#include "toolkit/qt/open_file_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include "toolkit/qt/text.h"

namespace tk::qt {

QString QtNameFilter(const Text& description, const Text& patterns) {
  return ToQString(description) + QStringLiteral(" (") +
         ToQString(patterns).split(u';', Qt::SkipEmptyParts).join(u' ') + u')';
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* owner, const OpenFileRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(
      owner, ToQString(request.title), ToQString(request.initial_folder),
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

}  // namespace tk::qt
