// Folder listings, deleting, free space, file times and handing a file to the
// desktop: the parts of the file layer beyond opening files.
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "host/cp1252.h"
#include "host/host.h"
#include "host/scratch_file.h"

extern char** environ;

namespace host {

std::vector<std::string> list_files(const std::string& game_folder) {
  std::vector<std::string> names;
  const std::string folder = native_path(game_folder.empty() ? "." : game_folder);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (dirent* e = readdir(dir)) {
    struct stat st;
    const std::string full = folder + "/" + e->d_name;
    if (::stat(full.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    names.emplace_back(e->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

bool remove_file(const std::string& game_path) {
  const std::string p = native_path(game_path);
  struct stat st;
  if (::stat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(p.c_str()) == 0;
}

bool rename_file(const std::string& from_game_path, const std::string& to_game_path) {
  return std::rename(native_path(from_game_path).c_str(), native_path(to_game_path).c_str()) == 0;
}

namespace {

std::string temp_folder() {
  const char* tmpdir = std::getenv("TMPDIR");
  return tmpdir && *tmpdir == '/' ? std::string(tmpdir) : std::string("/tmp");
}

}  // namespace

std::FILE* open_scratch_file(const std::string& prefix, const std::string& extension, std::string* folder_used) {
  const std::string folder = temp_folder();
  if (folder_used) *folder_used = folder;
  std::string name = folder + "/" + prefix + "XXXXXX" + extension;
  const int fd = ::mkstemps(name.data(), static_cast<int>(extension.size()));
  if (fd < 0) return nullptr;
  // Gone from the folder at once: the file lives while it is open, and no end
  // of the process, a kill included, can leave it behind.
  ::unlink(name.c_str());
  std::FILE* f = ::fdopen(fd, "w+b");
  if (!f) ::close(fd);
  return f;
}

std::string make_scratch_folder(const std::string& prefix) {
  std::string name = temp_folder() + "/" + prefix + "XXXXXX";
  return ::mkdtemp(name.data()) ? name : std::string();
}

bool flush_file(std::FILE* f) {
  if (!f || std::fflush(f) != 0) return false;
  return ::fsync(::fileno(f)) == 0;
}

uint64_t free_space(const std::string& game_path) {
  struct statvfs st;
  if (::statvfs(native_path(game_path.empty() ? "." : game_path).c_str(), &st) != 0) return 0;
  return static_cast<uint64_t>(st.f_bavail) * static_cast<uint64_t>(st.f_frsize);
}

uint64_t available_memory() {
  const long pages = ::sysconf(_SC_AVPHYS_PAGES), page_size = ::sysconf(_SC_PAGESIZE);
  return pages > 0 && page_size > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size) : 0;
}

uint64_t peak_memory() {
  rusage r{};
  if (::getrusage(RUSAGE_SELF, &r) != 0 || r.ru_maxrss <= 0) return 0;
  return static_cast<uint64_t>(r.ru_maxrss) * 1024;  // kilobytes on Linux
}

bool file_times(const std::string& game_path, int64_t* created, int64_t* written) {
  const std::string p = native_path(game_path);
  struct statx st;
  if (::statx(AT_FDCWD, p.c_str(), 0, STATX_MTIME | STATX_BTIME, &st) != 0) return false;
  const auto ns = [](const statx_timestamp& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
  if (written) *written = ns(st.stx_mtime);
  if (created) *created = (st.stx_mask & STATX_BTIME) ? ns(st.stx_btime) : ns(st.stx_mtime);
  return true;
}

bool open_with_desktop(const std::string& game_path) {
  if (headless()) return false;
  const std::string p = native_path(game_path);
  // The path is one argument of the program, never part of a command line.
  char programm[] = "xdg-open";
  std::string argument = p;
  char* argv[] = {programm, argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, programm, nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool clipboard_set(const std::string& text_cp1252) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(veltra::cp1252_to_utf8(text_cp1252).c_str()) == 0;
}

bool clipboard_get(std::string& text_cp1252) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return false;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return false;
  text_cp1252 = veltra::utf8_to_cp1252(text);
  SDL_free(text);
  return true;
}

}  // namespace host
