// Qt's own chooser in the locale's language: run under a Japanese locale
// (LC_ALL=ja_JP.UTF-8), its buttons read Japanese.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>

#include "toolkit/qt/open_file_dialog.h"

namespace tk::qt {
namespace {

TEST(QtTranslations, TheChooserSpeaksTheLocalesLanguage) {
  ASSERT_EQ(QLocale().language(), QLocale::Japanese) << "run under a Japanese locale";
  UseQtTranslations();
  const auto dialog = MakeOpenFileDialog(nullptr, {.title = u"ﾌｧｲﾙを開く"});
  const auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  QStringList texts;
  for (const QAbstractButton* button : buttons->buttons()) texts += button->text();
  EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("開く"))) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("キャンセル")))
      << texts.join(u'|').toStdString();
}

}  // namespace
}  // namespace tk::qt
