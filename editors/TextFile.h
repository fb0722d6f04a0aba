#pragma once
// Reading a text file for the string-list editor. A file of another kind
// (a zero byte, bytes that are no UTF-8) is refused as a whole rather
// than shown in part: the memo cannot show those bytes, and saving a part
// back would silently lose the rest.

#include <cstddef>
#include <string>
#include <string_view>

namespace Sed {

// The offset of the first byte that keeps Text from being plain text (a
// zero byte, or the start of an invalid, overlong, surrogate or cut-off
// UTF-8 sequence), or npos when there is none.
std::size_t FirstNonTextByte(std::string_view Text);

// The file's text. EFOpenError "Cannot open file "<name>". <reason>" when
// it cannot be read or is not plain text.
std::string ReadTextFile(const std::string& FileName);

} // namespace Sed
