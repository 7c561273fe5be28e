#include "host/host.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "host/cp1252.h"
#include "host/ending.h"
#include "host/video.h"

namespace host {

namespace {

std::mutex log_mutex;
std::string captured;
std::FILE* log_file = nullptr;
bool log_file_tried = false;
// Lines go to the file through a buffer of our own, written with write(2)
// at most every kLogFlushInterval while lines keep coming, whenever the
// program waits (log_flush), at its end, and by the crash handler: a season
// logs every match result, and a write to the file per line cost more than
// the line. What waits for a line from outside finds it once the program
// pauses or goes on logging.
constexpr std::chrono::milliseconds kLogFlushInterval{50};
constexpr std::size_t kLogPuffer = 64 * 1024;
char log_puffer[kLogPuffer];
// Read by the crash handler without the lock: plain atomics.
std::atomic<std::size_t> log_gepuffert{0};
std::atomic<int> log_fd{-1};
std::chrono::steady_clock::time_point log_flushed_at{};

void log_alles_schreiben(const char* text, std::size_t laenge) {
  const int fd = log_fd.load();
  while (fd >= 0 && laenge > 0) {
    const ssize_t n = ::write(fd, text, laenge);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    laenge -= static_cast<std::size_t>(n);
  }
}

void log_flush_locked() {
  log_alles_schreiben(log_puffer, log_gepuffert.load());
  log_gepuffert = 0;
  log_flushed_at = std::chrono::steady_clock::now();
}

// At the program's end (its statics going), every line is written at once:
// nothing flushes the buffer after this.
bool log_sofort = false;
struct Log_Ende {
  ~Log_Ende() {
    std::lock_guard<std::mutex> lock(log_mutex);
    log_sofort = true;
    log_flush_locked();
  }
} log_ende;

void log_puffern_locked(const std::string& text) {
  if (log_gepuffert.load() + text.size() > kLogPuffer) log_flush_locked();
  if (text.size() > kLogPuffer) {
    log_alles_schreiben(text.data(), text.size());
    return;
  }
  std::memcpy(log_puffer + log_gepuffert.load(), text.data(), text.size());
  log_gepuffert += text.size();
}
std::string default_log_folder;
std::vector<std::string> shown_boxes;

constexpr std::size_t kCaptureLimit = 4 * 1024 * 1024;

// The folder the program was started in: a relative VELTRA_LOG names a file
// there, even when the first line is logged after the change into the game's folder.
std::string folder_at_start() {
  char* cwd = ::getcwd(nullptr, 0);
  std::string folder = cwd ? cwd : ".";
  std::free(cwd);
  return folder;
}
const std::string start_folder = folder_at_start();

// Opens the log once, where the user said, and writes what was kept so far.
void open_log_file_locked() {
  if (log_file_tried) return;
  const char* env = std::getenv("VELTRA_LOG");
  std::string path;
  if (env && *env) {
    path = env;
    if (path[0] != '/') path = start_folder + "/" + path;
  } else if (!default_log_folder.empty()) {
    path = default_log_folder + "/veltra.log";
  } else {
    return;  // not decided yet: lines stay in memory until a folder is known
  }
  log_file_tried = true;
  // The log the user named may be any file (/dev/null); the game's own is a
  // regular file, written through no link planted at its name.
  log_file = env && *env ? std::fopen(path.c_str(), "w") : open_file(path, "w");
  if (!log_file) {
    std::fprintf(stderr, "Veltra: cannot write the log %s\n", path.c_str());
    return;
  }
  std::fputs(veltra::cp1252_to_utf8(captured).c_str(), log_file);
  std::fflush(log_file);
  // From here on lines go past the stream, through the buffer above.
  log_fd = ::fileno(log_file);
}

}  // namespace

namespace {

std::atomic<bool> windowless_asked{false};

bool env_on(const char* name) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, "0") != 0 && *v != '\0';
}

}  // namespace

bool headless() { return windowless() || env_on("VELTRA_HEADLESS"); }

bool stdout_is_terminal() { return ::isatty(STDOUT_FILENO) == 1; }

void set_windowless(bool on) { windowless_asked = on; }

bool windowless() { return windowless_asked || env_on("VELTRA_NO_WINDOW"); }

void log_write(const std::string& text) {
  std::lock_guard<std::mutex> lock(log_mutex);
  // Opened first, so that its first lines are the ones kept before, each once.
  open_log_file_locked();
  if (captured.size() + text.size() > kCaptureLimit) captured.erase(0, captured.size() / 2);
  captured += text;
  if (log_file) {
    log_puffern_locked(veltra::cp1252_to_utf8(veltra::steuerzeichen_sichtbar(text)));
    if (log_sofort || std::chrono::steady_clock::now() - log_flushed_at >= kLogFlushInterval) log_flush_locked();
  }
}

void log_flush() {
  std::lock_guard<std::mutex> lock(log_mutex);
  log_flush_locked();
}

void log_flush_after_crash() { log_alles_schreiben(log_puffer, std::min(log_gepuffert.load(), kLogPuffer)); }

void log_to_default_file(const std::string& folder) {
  std::lock_guard<std::mutex> lock(log_mutex);
  if (log_file_tried) return;
  default_log_folder = native_path(folder);
  open_log_file_locked();
}

std::string program_start_folder() { return start_folder; }

std::string state_folder() {
  std::string folder;
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/')
    folder = std::string(xdg) + "/veltra";
  else if (const char* home = std::getenv("HOME"); home && *home == '/')
    folder = std::string(home) + "/.local/state/veltra";
  else
    return std::string();
  for (std::size_t pos = folder.find('/', 1); pos != std::string::npos; pos = folder.find('/', pos + 1))
    ::mkdir(folder.substr(0, pos).c_str(), 0755);
  ::mkdir(folder.c_str(), 0755);
  return ::access(folder.c_str(), W_OK) == 0 ? folder : std::string();
}

bool folder_writable(const std::string& game_path) { return ::access(native_path(game_path).c_str(), W_OK) == 0; }

std::string log_captured() {
  std::lock_guard<std::mutex> lock(log_mutex);
  return captured;
}

void log_clear_captured() {
  std::lock_guard<std::mutex> lock(log_mutex);
  captured.clear();
}

void message_box(const std::string& text_cp1252, const char* title) {
  {
    std::lock_guard<std::mutex> lock(log_mutex);
    shown_boxes.push_back(text_cp1252);
  }
  log_write((*title ? std::string(title) + " " : std::string()) + text_cp1252 + "\n");
  log_flush();
  const std::string utf8 = veltra::cp1252_to_utf8(text_cp1252);
  // Without a display to show it on, the box is said on standard error.
  if (!headless() && window_usable()) {
    message_box_watch_begin();
    const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, utf8.c_str(), sdl_window());
    message_box_watch_end();
    if (shown == 0) return;
  }
  std::fprintf(stderr, "%s%s%s\n", title, *title ? " " : "", utf8.c_str());
}

std::vector<std::string> message_boxes_shown() {
  std::lock_guard<std::mutex> lock(log_mutex);
  return shown_boxes;
}

void message_boxes_clear() {
  std::lock_guard<std::mutex> lock(log_mutex);
  shown_boxes.clear();
}

void exit_process(int code) {
  {
    std::lock_guard<std::mutex> lock(log_mutex);
    log_flush_locked();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}

namespace {

// Finds the entry of a folder whose name equals `name` ignoring case.
bool find_case_insensitive(const std::string& folder, const std::string& name, std::string& found) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return false;
  bool ok = false;
  while (dirent* e = readdir(dir)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      ok = true;
      break;
    }
  }
  closedir(dir);
  return ok;
}

bool exists_exact(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string native_path(const std::string& game_path) {
  std::string path = game_path;
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.empty() || exists_exact(path)) return path;

  // Walk the components, fixing the case of each one that does not exist as written.
  std::string result;
  std::size_t pos = 0;
  if (path[0] == '/') {
    result = "/";
    pos = 1;
  }
  bool resolving = true;
  while (pos <= path.size()) {
    std::size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    std::string part = path.substr(pos, next - pos);
    if (!part.empty()) {
      std::string folder = result;
      std::string candidate = result + part;
      if (resolving && !exists_exact(candidate)) {
        std::string found;
        if (find_case_insensitive(folder.empty() ? "." : folder, part, found)) {
          candidate = result + found;
        } else {
          resolving = false;
        }
      }
      result = candidate;
    }
    if (next < path.size()) {
      if (result.empty() || result.back() != '/') result += '/';
    }
    pos = next + 1;
  }
  return result;
}

bool file_exists(const std::string& game_path) {
  // Looked at before it is opened: opening a pipe would wait for a writer.
  struct stat st;
  if (::stat(native_path(game_path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::FILE* f = open_file(game_path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

namespace {

// The stream over a descriptor opened without waiting: only a regular file is
// kept (emptied first where asked), and the descriptor waits again once known
// to be one. A refusal closes it and leaves its cause in errno.
std::FILE* regular_stream(int fd, const char* mode, bool empty_it) {
  struct stat st;
  int cause = 0;
  if (::fstat(fd, &st) != 0)
    cause = errno;
  else if (!S_ISREG(st.st_mode))
    cause = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  else if (empty_it && ::ftruncate(fd, 0) != 0)
    cause = errno;
  if (cause != 0) {
    ::close(fd);
    errno = cause;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, mode);
  if (!f) ::close(fd);
  return f;
}

// A file opened for writing: never through a link at its name, never a pipe's
// or a device's end (a pipe would hold the game until a reader came), and
// emptied only once it is known to be a regular file.
std::FILE* open_for_writing(const std::string& path, const char* mode) {
  const bool append = mode[0] == 'a';
  const bool both = std::strchr(mode, '+') != nullptr;
  int flags = (both ? O_RDWR : O_WRONLY) | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  if (append) flags |= O_APPEND;
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  return regular_stream(fd, mode, !append);
}

// A file opened for reading: a regular file only. A folder opens for reading,
// but no file of the game is one (reading it fails, its size is nonsense); a
// pipe's open waits for a writer, so it is opened without waiting and refused.
std::FILE* open_for_reading(const std::string& path, const char* mode) {
  const bool both = std::strchr(mode, '+') != nullptr;
  const int fd = ::open(path.c_str(), (both ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return regular_stream(fd, mode, false);
}

}  // namespace

std::FILE* open_file(const std::string& game_path, const char* mode) {
  if (mode[0] == 'w' || mode[0] == 'a') return open_for_writing(native_path(game_path), mode);
  return open_for_reading(native_path(game_path), mode);
}

bool set_working_directory(const std::string& game_path) { return ::chdir(native_path(game_path).c_str()) == 0; }

bool make_directory(const std::string& game_path) {
  std::string p = native_path(game_path);
  return ::mkdir(p.c_str(), 0755) == 0 || exists_exact(p);
}

}  // namespace host
