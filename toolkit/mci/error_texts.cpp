#include "toolkit/mci/error_texts.h"

#include <array>
#include <utility>

#include "toolkit/mci/mci_codes.h"

namespace tk::mci {
namespace {

// Each fits the 128 bytes a caller's buffer holds on Windows, in code page 932.
constexpr std::array<std::pair<std::int32_t, const char16_t*>, 20> kTexts{{
    {kOk, u"指定されたコマンドは正常に実行されました。"},
    {kErrUnrecognizedKeyword, u"指定されたコマンド パラメータはドライバで認識できません。"},
    {kErrUnrecognizedCommand, u"指定されたコマンドはドライバで認識できません。"},
    {kErrInvalidDeviceName, u"指定されたデバイスは開かれていないか、MCI で認識できません。"},
    {kErrDeviceOpen, u"このデバイス名はこのアプリケーションで既に別名として使われています。"},
    {kErrMissingCommandString, u"コマンド文字列が指定されていません。"},
    {kErrParamOverflow, u"出力文字列が長すぎて戻り値のバッファに入りません。"},
    {kErrMissingStringArgument, u"コマンドに文字列のパラメータが指定されていません。"},
    {kErrBadInteger, u"コマンドの整数パラメータが正しくありません。"},
    {kErrMissingParameter, u"このコマンドにはパラメータが必要です。"},
    {kErrFileNotFound, u"指定されたファイルが見つかりません。パスとファイル名を確認してください。"},
    {kErrDeviceNotReady, u"デバイスの準備ができていません。"},
    {kErrOutOfRange, u"指定されたパラメータの値が範囲外です。"},
    {kErrMissingDeviceName, u"デバイス名が指定されていません。"},
    {kErrBadTimeFormat, u"指定された時間の形式は正しくありません。"},
    {kErrNoClosingQuote, u"閉じる二重引用符がありません。"},
    {kErrInvalidFile,
     u"このファイルは指定された MCI "
     u"デバイスで再生できません。ファイルが壊れているか、形式が違います。"},
    {kErrDeviceNotInstalled, u"指定されたデバイスはこのシステムにありません。"},
    {kErrWaveOutputsUnsuitable, u"この形式のファイルを再生できるウェーブ デバイスがありません。"},
    {kErrFileRead, u"指定されたファイルを読み取れません。"},
}};

}  // namespace

std::optional<Text> ErrorText(std::int32_t code) {
  for (const auto& [number, text] : kTexts) {
    if (number == code) return Text(text);
  }
  return std::nullopt;
}

}  // namespace tk::mci
