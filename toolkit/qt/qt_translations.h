// Qt's own widgets (the file chooser's buttons, labels and menus) in the
// language of the locale, as the system's own chooser speaks the system's:
// Japanese in a Japanese dialog under a Japanese locale.
#pragma once

namespace tk::qt {

// Loads Qt's translations for the locale, once; a locale Qt has none for
// leaves its English.
void UseQtTranslations();

}  // namespace tk::qt
