// The open-file dialog on Qt: Qt's own chooser, as GetOpenFileNameA shows the
// system's, with the filter matching names in any letter case, as Windows does.
#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>
#include <optional>

#include "toolkit/dialog.h"

namespace tk::qt {

// The QFileDialog filter for a Windows description and pattern list
// ("*.MP3;*.WAV"): the description, then the patterns in brackets, separated
// by blanks.
QString QtNameFilter(const Text& description, const Text& patterns);

// The chooser, set up and not yet shown.
std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* owner, const OpenFileRequest& request);

// Runs the chooser modally over owner; the path chosen, or nothing when it was
// cancelled.
std::optional<QString> ChooseFileToOpen(QWidget* owner, const OpenFileRequest& request);

// Qt's own widgets (the chooser's buttons, labels and menus) in the language
// of the locale, as the system's own chooser speaks the system's: Japanese in
// a Japanese dialog under a Japanese locale. Loads Qt's translations for the
// locale, once; a locale Qt has none for leaves its English.
void UseQtTranslations();

}  // namespace tk::qt
