// Scratch files that never outlive the process, and scratch folders.
#pragma once

#include <cstdio>
#include <string>

namespace host {

// A new, empty scratch file for reading and writing in the system's temporary
// folder (TMPDIR, else /tmp), named prefix + six random characters + extension,
// whose name is removed as soon as it is open: it is this process's alone and
// vanishes with it on any end. Null when none can be made; `folder_used` (may
// be null) receives the folder tried.
std::FILE* open_scratch_file(const std::string& prefix, const std::string& extension,
                             std::string* folder_used = nullptr);

// A new, empty folder of this process's own in the system's temporary folder
// (TMPDIR, else /tmp), named prefix + six random characters: two runs at once
// never share one. Its path, or empty when none can be made. The caller
// removes it when done.
std::string make_scratch_folder(const std::string& prefix);

}  // namespace host
