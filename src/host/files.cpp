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
#include <cerrno>
#include <cstring>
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
  // Told from the entries' metadata alone: a regular file, or a link to one.
  // A pipe, a device or a folder is no file of the game's, and nothing listed
  // is opened here.
  while (dirent* e = readdir(dir)) {
    struct stat st;
    const std::string full = folder + "/" + e->d_name;
    if (::lstat(full.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode) && ::stat(full.c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode)) continue;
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

// The folder part of a native path ("." for none) and the name part.
void split_path(const std::string& path, std::string* folder, std::string* name) {
  const std::size_t slash = path.find_last_of('/');
  *folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
  *name = slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr char kReplacementLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kReplacementRandom = 6;

// Whether `name` is `target` + "." + six of the letters above + ".tmp", or
// target + ".tmp".
bool replacement_name_of(const std::string& name, const std::string& target) {
  if (name == target + ".tmp") return true;
  const std::size_t length = target.size() + 1 + kReplacementRandom + 4;
  if (name.size() != length || name.compare(0, target.size(), target) != 0 || name[target.size()] != '.' ||
      name.compare(length - 4, 4, ".tmp") != 0)
    return false;
  for (std::size_t i = target.size() + 1; i < length - 4; ++i)
    if (std::strchr(kReplacementLetters, name[i]) == nullptr || name[i] == '\0') return false;
  return true;
}

}  // namespace

std::FILE* open_replacement(const std::string& target_game_path, std::string* temp_game_path) {
  const std::string target = native_path(target_game_path);
  // Only a file is replaced: a folder, a pipe or a device of the target's name
  // stays (renaming over a device would put a file in its place).
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint8_t random[kReplacementRandom];
    if (::getentropy(random, sizeof random) != 0) return nullptr;
    std::string temp = target + ".";
    for (uint8_t r : random) temp += kReplacementLetters[r % (sizeof kReplacementLetters - 1)];
    temp += ".tmp";
    // A new name, made here and now: O_EXCL fails on anything that exists, a
    // link or a pipe included, and a link is not followed.
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "w+b");
    if (!f) {
      const int cause = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = cause;
      return nullptr;
    }
    if (temp_game_path) *temp_game_path = temp;
    return f;
  }
  errno = EEXIST;
  return nullptr;
}

bool put_replacement(std::FILE* f, const std::string& temp_game_path, const std::string& target_game_path) {
  if (!f) return false;
  int cause = 0;
  if (!flush_file(f)) cause = errno != 0 ? errno : EIO;
  if (std::fclose(f) != 0 && cause == 0) cause = errno != 0 ? errno : EIO;
  struct stat st;
  const std::string target = native_path(target_game_path);
  if (cause == 0 && ::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    cause = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  if (cause == 0 && std::rename(temp_game_path.c_str(), target.c_str()) != 0) cause = errno;
  if (cause == 0) return true;
  ::unlink(temp_game_path.c_str());
  errno = cause;
  return false;
}

void drop_replacement(std::FILE* f, const std::string& temp_game_path) {
  if (f) std::fclose(f);
  if (!temp_game_path.empty()) ::unlink(temp_game_path.c_str());
}

bool replace_file(const std::string& target_game_path, const void* data, std::size_t size) {
  std::string temp;
  std::FILE* f = open_replacement(target_game_path, &temp);
  if (!f) return false;
  if (size > 0 && std::fwrite(data, 1, size, f) != size) {
    const int cause = errno;
    drop_replacement(f, temp);
    errno = cause;
    return false;
  }
  return put_replacement(f, temp, target_game_path);
}

int remove_stale_replacements(const std::string& target_game_path) {
  std::string folder, target;
  split_path(native_path(target_game_path), &folder, &target);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  std::vector<std::string> stale;
  while (dirent* e = readdir(dir))
    if (replacement_name_of(e->d_name, target)) stale.emplace_back(folder + "/" + e->d_name);
  closedir(dir);
  int removed = 0;
  for (const std::string& path : stale) {
    // What a kill leaves is a plain file; anything else was put there on purpose.
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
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
  if (::statx(AT_FDCWD, p.c_str(), 0, STATX_TYPE | STATX_MTIME | STATX_BTIME, &st) != 0) return false;
  // Only a file has the times the game shows.
  if ((st.stx_mask & STATX_TYPE) == 0 || !S_ISREG(st.stx_mode)) return false;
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
