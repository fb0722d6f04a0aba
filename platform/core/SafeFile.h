#pragma once
// Whole-file reading and crash-safe replacing of a file's contents.

#include <string>
#include <string_view>

namespace platform {

// The file's bytes. Raises EFOpenError "Cannot open file \"<name>\". <reason>"
// when it cannot be opened or read.
std::string ReadFileText(const std::string& FileName);

// Replaces the file's contents with Data so that the old file survives any
// failure: the data goes to a temporary file in the same folder, which is
// flushed to disk and then renamed over the old file. A symbolic link is
// followed, so the link stays and its target is replaced; an existing
// file's permission bits carry over. A device, pipe or socket is written
// in place instead, as it cannot be replaced. Raises EFCreateError
// "Cannot create file \"<name>\". <reason>" when the temporary file cannot
// be made or put in place, EWriteError "Cannot write file \"<name>\".
// <reason>" when writing fails; the temporary file is removed either way.
void ReplaceFile(const std::string& FileName, std::string_view Data);

} // namespace platform
