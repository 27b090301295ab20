#include "toolkit/qt/open_file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

const OpenFileRequest kRequest{.filter_description = u"BGMﾌｧｲﾙ (MP3 WAV)",
                               .filter_pattern = u"*.MP3;*.WAV",
                               .title = u"ﾌｧｲﾙを開く"};

class OpenFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    for (const char* name :
         {"song.mp3", "Song.Mp3", "SONG.WAV", "tune.Wav", "notes.txt", "song.mp3.bak", "mp3"}) {
      QFile file(folder_.filePath(QString::fromUtf8(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }

  std::unique_ptr<QFileDialog> Open() {
    OpenFileRequest request = kRequest;
    request.initial_folder = ToText(folder_.path());
    auto dialog = MakeOpenFileDialog(nullptr, request);
    dialog->show();
    return dialog;
  }

  // The names the dialog lists in its folder, once it has read the folder.
  static QStringList Listed(QFileDialog& dialog) {
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    EXPECT_TRUE(view && model);
    if (!view || !model) return {};
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) > 0; }, 5000));
    // The folder is read in the background, a few names at a time.
    QTest::qWait(300);
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      names += view->model()->index(row, 0, root).data().toString();
    }
    names.sort();
    return names;
  }

  // Runs the chooser modally and does `answer` to it while it is up: the
  // chooser may not take an answer before it has read its folder.
  std::optional<QString> Choose(const std::function<void(QFileDialog&)>& answer) {
    OpenFileRequest request = kRequest;
    request.initial_folder = ToText(folder_.path());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        answer(*dialog);
      }
    });
    poll.start(50);
    return ChooseFileToOpen(nullptr, request);
  }

  QTemporaryDir folder_;
};

TEST(OpenFileFilter, WindowsPatternListBecomesQtsBlankSeparatedOne) {
  EXPECT_EQ(QtNameFilter(u"BGMﾌｧｲﾙ (MP3 WAV)", u"*.MP3;*.WAV"),
            QStringLiteral("BGMﾌｧｲﾙ (MP3 WAV) (*.MP3 *.WAV)"));
}

TEST_F(OpenFileDialogTest, ListsTheMusicFilesOfTheFolderInAnyLetterCase) {
  const auto dialog = Open();
  EXPECT_EQ(Listed(*dialog), (QStringList{QStringLiteral("SONG.WAV"), QStringLiteral("Song.Mp3"),
                                          QStringLiteral("song.mp3"), QStringLiteral("tune.Wav")}));
}

TEST_F(OpenFileDialogTest, IsQtsOwnWithTheTitleFolderAndOneFilterShownByItsDescription) {
  const auto dialog = Open();
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ﾌｧｲﾙを開く"));
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder_.path()).canonicalPath());
  auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(filters, nullptr);
  ASSERT_EQ(filters->count(), 1);
  EXPECT_EQ(filters->itemText(0), QStringLiteral("BGMﾌｧｲﾙ (MP3 WAV)"));
}

TEST_F(OpenFileDialogTest, ChoosingAFileGivesItsFullPath) {
  const QString path = folder_.filePath(QStringLiteral("Song.Mp3"));
  const auto chosen = Choose([](QFileDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QStringLiteral("Song.Mp3"));
    // As the Open button does; QFileDialog keeps its accept() protected.
    static_cast<QDialog&>(dialog).accept();
  });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
}

TEST_F(OpenFileDialogTest, CancellingGivesNothing) {
  const auto chosen = Choose([](QFileDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QStringLiteral("Song.Mp3"));
    dialog.reject();
  });
  EXPECT_FALSE(chosen.has_value());
}

}  // namespace
}  // namespace tk::qt
