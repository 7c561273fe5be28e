#include "host/host.h"

#include <SDL.h>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "host/cp1252.h"
#include "host/video.h"

namespace host {

namespace {

std::mutex log_mutex;
std::string captured;
std::FILE* log_file = nullptr;
bool log_file_tried = false;
std::string default_log_folder;
std::vector<std::string> shown_boxes;

constexpr std::size_t kCaptureLimit = 4 * 1024 * 1024;

void open_log_file_locked() {
  if (log_file_tried) return;
  const char* env = std::getenv("VELTRA_LOG");
  std::string path;
  if (env && *env) {
    path = env;
  } else if (!default_log_folder.empty()) {
    path = default_log_folder + "/veltra.log";
  } else {
    return;  // not decided yet: lines stay in memory until a folder is known
  }
  log_file_tried = true;
  log_file = std::fopen(path.c_str(), "w");
  if (log_file) std::fputs(veltra::cp1252_to_utf8(captured).c_str(), log_file);
}

}  // namespace

bool headless() {
  const char* v = std::getenv("VELTRA_HEADLESS");
  return v && std::strcmp(v, "0") != 0 && *v != '\0';
}

void log_write(const std::string& text) {
  std::lock_guard<std::mutex> lock(log_mutex);
  if (captured.size() + text.size() > kCaptureLimit) captured.erase(0, captured.size() / 2);
  captured += text;
  open_log_file_locked();
  if (log_file) {
    std::fputs(veltra::cp1252_to_utf8(text).c_str(), log_file);
    std::fflush(log_file);
  }
}

void log_to_default_file(const std::string& folder) {
  std::lock_guard<std::mutex> lock(log_mutex);
  if (log_file_tried) return;
  default_log_folder = native_path(folder);
  open_log_file_locked();
}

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
  if (headless()) return;
  std::string utf8 = veltra::cp1252_to_utf8(text_cp1252);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, utf8.c_str(), sdl_window()) != 0) {
    std::fprintf(stderr, "%s %s\n", title, utf8.c_str());
  }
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
    if (log_file) std::fflush(log_file);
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
  std::FILE* f = open_file(game_path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

std::FILE* open_file(const std::string& game_path, const char* mode) {
  return std::fopen(native_path(game_path).c_str(), mode);
}

bool set_working_directory(const std::string& game_path) {
  return ::chdir(native_path(game_path).c_str()) == 0;
}

bool make_directory(const std::string& game_path) {
  std::string p = native_path(game_path);
  return ::mkdir(p.c_str(), 0755) == 0 || exists_exact(p);
}

}  // namespace host
