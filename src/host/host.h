// Our own small stand-in for the operating-system services the game was written
// against: environment switches, the log sink, the system message box, process
// exit and the file layer. Nothing above this folder talks to SDL or POSIX directly.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace host {

// VELTRA_HEADLESS=1: SDL's dummy drivers, no window shown, modal questions
// answered by default, message boxes only logged.
bool headless();

// The log: every line the game logs (Debug_Printf, status lines) arrives here as
// Windows-1252 text. It goes to the file named by VELTRA_LOG (converted to UTF-8),
// else to "veltra.log" in the folder set by log_to_default_file(), and is also
// kept in memory for tests.
void log_write(const std::string& text);
void log_to_default_file(const std::string& folder);
std::string log_captured();
void log_clear_captured();

// The system message box titled "Meldung:" (or another title, "" for none) with
// an OK button, over the program's window. Headless it is written to the log as
// "<title> <text>" and answered at once.
void message_box(const std::string& text_cp1252, const char* title = "Meldung:");
// Texts shown in message boxes during this run, for tests.
std::vector<std::string> message_boxes_shown();
void message_boxes_clear();

// Ends the process with the exit code, flushing the log first.
[[noreturn]] void exit_process(int code);

// File layer. Game paths use "\\" as separator and were made on a file system
// that ignores case: the host turns them into a path that exists here when a
// case-insensitive match exists, else into the plain translated path.
std::string native_path(const std::string& game_path);
bool file_exists(const std::string& game_path);
std::FILE* open_file(const std::string& game_path, const char* mode);
bool set_working_directory(const std::string& game_path);
bool make_directory(const std::string& game_path);

}  // namespace host
