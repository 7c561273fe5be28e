// Our own small stand-in for the operating-system services the game was written
// against: environment switches, the log sink, the system message box, process
// exit and the file layer. Nothing above this folder talks to SDL or POSIX directly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace host {

// VELTRA_HEADLESS=1: SDL's dummy drivers, no window shown, modal questions
// answered by default, message boxes only logged.
bool headless();

// The switch for runs that only compute (a season driver, a benchmark): no
// window at all. No SDL window, renderer or texture is made and nothing is ever
// presented; what the program draws goes only into the display page in memory,
// where a test may still read it (display_pixels). Such a run is headless as
// well. A top-level program calls set_windowless(true) first thing, before
// anything of the host runs (the clock decides once whether it is virtual);
// VELTRA_NO_WINDOW=1 asks for the same from outside.
void set_windowless(bool on);
bool windowless();

// The log: every line the game logs (Debug_Printf, status lines) arrives here as
// Windows-1252 text. It goes to the file named by VELTRA_LOG (converted to UTF-8;
// a relative name is taken from the folder the program was started in), else to
// "veltra.log" in the folder set by log_to_default_file(), and is also kept in
// memory for tests. The file is opened once, and starts with what was logged
// before it was opened.
void log_write(const std::string& text);
// Writes what the log's file buffers now. Lines reach the file within a short
// while as they come, and at once wherever the program waits (input, sleeps,
// a message box) or ends through exit_process.
void log_flush();
// The crash handler's flush: writes what the buffer holds without the lock
// (async-signal-safe, best effort).
void log_flush_after_crash();
void log_to_default_file(const std::string& folder);
// The folder the program was started in (its working folder before the start
// changes into the game's folder).
std::string program_start_folder();
std::string log_captured();
void log_clear_captured();

// The system message box titled "Meldung:" (or another title, "" for none) with
// an OK button, over the program's window. It is written to the log as
// "<title> <text>"; headless, or when it cannot be shown, also to standard
// error, and answered at once.
void message_box(const std::string& text_cp1252, const char* title = "Meldung:");
// Texts shown in message boxes during this run, for tests.
std::vector<std::string> message_boxes_shown();
void message_boxes_clear();

// Whether standard output goes to a terminal (a progress bar may then redraw
// its line) rather than into a file or a pipe.
bool stdout_is_terminal();

// Ends the process with the exit code, flushing the log first.
[[noreturn]] void exit_process(int code);

// File layer. Game paths use "\\" as separator and were made on a file system
// that ignores case: the host turns them into a path that exists here when a
// case-insensitive match exists, else into the plain translated path. A folder
// is never opened as a file, and only a regular file exists as one. A file
// opened for writing ("w", "a") is never a link, a pipe or a device: the
// open neither follows a link at the name nor waits for a pipe's reader.
std::string native_path(const std::string& game_path);
bool file_exists(const std::string& game_path);
std::FILE* open_file(const std::string& game_path, const char* mode);
bool set_working_directory(const std::string& game_path);
bool make_directory(const std::string& game_path);
// The names of the regular files (not folders, pipes or devices; links to
// regular files count) in a folder, told from their metadata, ordered by name ignoring
// case, as the file system the game was made for lists them; empty when the
// folder cannot be read.
std::vector<std::string> list_files(const std::string& game_folder);
bool remove_file(const std::string& game_path);
// Puts the file in the place of the target in one step (replacing it), so that
// the target is never seen half-written; false when the system refuses.
bool rename_file(const std::string& from_game_path, const std::string& to_game_path);
// A file that replaces another is written beside it and renamed over it when
// whole. The new file gets a name of its own, target + "." + six random
// characters + ".tmp", and is made fresh: an existing name (a link, a pipe, a
// file planted there) is never opened, and no link is followed. For reading and
// writing; null with errno set when none can be made. `temp_game_path`
// receives its name, for put_replacement or drop_replacement.
std::FILE* open_replacement(const std::string& target_game_path, std::string* temp_game_path);
// Hands the bytes to the disk, closes the file and renames it over the target;
// false (errno set, the temporary file gone, the target as it was) when any
// step fails.
bool put_replacement(std::FILE* f, const std::string& temp_game_path, const std::string& target_game_path);
// Closes and removes a replacement that is not wanted.
void drop_replacement(std::FILE* f, const std::string& temp_game_path);
// The whole of `data` as the target's new content, by open_replacement and
// put_replacement.
bool replace_file(const std::string& target_game_path, const void* data, std::size_t size);
// Removes the replacements of the target a killed program left: only regular
// files named as open_replacement names them (or target + ".tmp", as older
// versions did), never a link or anything else. The number removed.
int remove_stale_replacements(const std::string& target_game_path);
// Flushes the stream and hands its bytes to the disk; false when either fails,
// which is where a full disk shows at the latest.
bool flush_file(std::FILE* f);
// Bytes free for the user on the file system that holds the path; 0 when unknown.
uint64_t free_space(const std::string& game_path);
// Bytes of physical memory the system has available now; 0 when unknown.
uint64_t available_memory();
// The most memory the process has held in RAM so far (its peak resident set),
// in bytes; 0 when unknown.
uint64_t peak_memory();
// Creation and last-write time in nanoseconds since 1970; where the file system
// keeps no creation time, the last-write time stands for it. Read from the
// metadata of a regular file (false for anything else); the file is not opened.
bool file_times(const std::string& game_path, int64_t* created, int64_t* written);
// Hands the file to the desktop's program for its kind (xdg-open) without
// waiting for it; false headless or when that cannot be started.
bool open_with_desktop(const std::string& game_path);

// The clipboard's text, in Windows-1252; false while there is no window.
bool clipboard_set(const std::string& text_cp1252);
bool clipboard_get(std::string& text_cp1252);

// Whether files can be made in the folder.
bool folder_writable(const std::string& game_path);

// The user's own folder for what the game keeps between runs when its own
// folder is read-only ($XDG_STATE_HOME/veltra, else ~/.local/state/veltra),
// made when missing; empty when there is none.
std::string state_folder();

}  // namespace host
