/*
 * Turns the outcome of reading or replacing a whole file into a Japanese sentence for the user;
 * read outcomes without a case give an empty text.
 */
#include "text/file_bytes.h"

namespace zm {

std::string ReadFailureText(ReadBytesResult result) {
  switch (result) {
    case ReadBytesResult::kUnreadable: return "ファイルを開けません。";
    case ReadBytesResult::kTooLarge: return "ファイルが大きすぎます。";
    default: return {};
  }
}

std::string WriteFailureText(ReplaceResult result) {
  switch (result) {
    case ReplaceResult::kReadOnly: return "上書しようとしたファイルは書き込みが禁止されています。";
    case ReplaceResult::kNoFileName: return "保存先にファイル名がありません。";
    case ReplaceResult::kFolderAtTarget: return "保存先と同じ名前のフォルダがあります。";
    case ReplaceResult::kNotRegular: return "保存先は通常のファイルではありません。";
    case ReplaceResult::kNoFolder: return "保存先のフォルダがありません。";
    case ReplaceResult::kFolderRefused: return "保存先のフォルダに書き込めません。";
    case ReplaceResult::kDiskFull: return "ディスクの空き容量が足りません。";
    // Any write outcome without its own case, kDone included, gets this general sentence.
    default: return "ファイルを書き込めません。";
  }
}

}  // namespace zm
