#pragma once
// The names LB_DIR lists: the entries of one directory whose names match a
// wildcard pattern ("*" any run, "?" one character), sorted. Only that
// directory is read: the pattern is matched against names, never used as
// a path, so "*" or ".." in it cannot reach elsewhere.

#include "platform/window/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// PathPattern: "dir/pattern", or a pattern alone for the current directory.
// Attributes: DDL_* bits; directories appear as "[name]" with
// DDL_DIRECTORY, files unless DDL_EXCLUSIVE. Hidden entries (a leading
// dot) only with DDL_HIDDEN. nullopt when the directory cannot be read.
std::optional<std::vector<std::string>> ListDirectory(const std::string& PathPattern, UINT Attributes);

bool MatchWildcard(const std::string& Pattern, const std::string& Name);

} // namespace platform
