/*
 * Keeps string values under named keys in a text file and answers lookups from a cached copy of
 * its lines. Reads go through read_lines, which asks for the path and the file's status on each
 * call and parses the file again only when one of them differs. A write edits a copy of those
 * lines, replaces the whole file and drops the cache, so the next lookup comes from disk. The
 * cache is shared without a lock.
 */
#include "host/registry_file.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/host.h"

namespace host {

namespace {

bool same_key(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The file as last read. Start-up asks for several values, each lookup used to
// read the whole file again; now it is read once and again only when it is
// another file or was changed on disk since.
struct Cache {
  bool loaded = false;
  std::string path;
  struct stat signature {};
  // A missing file is remembered too, with no lines, until a stat finds one.
  bool exists = false;
  std::vector<std::string> lines;
};
Cache cache;

// Inode and change time catch a file swapped for another of equal size and modification time.
bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The reference points into the cache: it holds only until the next reread or registry_reload, so
// a caller that edits takes a copy.
const std::vector<std::string>& read_lines() {
  const std::string path = registry_file_path();
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (cache.loaded && cache.path == path && cache.exists == exists && (!exists || same_file(cache.signature, st)))
    return cache.lines;
  cache = Cache{};
  cache.loaded = true;
  cache.path = path;
  cache.exists = exists;
  // Taken before the reading: a change made meanwhile leaves an older signature here, and the next
  // call reads again.
  cache.signature = st;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    cache.lines.push_back(line);
  }
  return cache.lines;
}

bool is_section(const std::string& line, std::string& key) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  key = line.substr(1, line.size() - 2);
  return true;
}

// For "/a/b/r.txt" this makes "/a" and "/a/b"; the last part is the file itself. Results are
// ignored because existing folders fail as well.
void make_parent_folders(const std::string& path) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1))
    ::mkdir(path.substr(0, pos).c_str(), 0755);
}

}  // namespace

std::string registry_file_path() {
  // A variable set to nothing counts as unset; without HOME the path is relative to the working
  // directory.
  if (const char* env = std::getenv("VELTRA_REGISTRY"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/veltra/registry.txt";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/veltra/registry.txt";
}

bool registry_key_exists(const std::string& key) {
  // The closing backslash keeps "a\bc" from passing as a key below "a\b".
  std::string prefix = key + "\\";
  for (const std::string& line : read_lines()) {
    std::string k;
    if (!is_section(line, k)) continue;
    if (same_key(k, key)) return true;
    if (k.size() > prefix.size() && strncasecmp(k.c_str(), prefix.c_str(), prefix.size()) == 0) return true;
  }
  return false;
}

std::optional<std::string> registry_read(const std::string& key, const std::string& value_name) {
  const std::string name = value_name.empty() ? "@" : value_name;
  bool in_key = false;
  for (const std::string& line : read_lines()) {
    std::string k;
    if (is_section(line, k)) {
      in_key = same_key(k, key);
      continue;
    }
    if (!in_key) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Split at the first '=', untrimmed: "x=1=2" is the name "x" with the value "1=2".
    if (same_key(line.substr(0, eq), name)) return line.substr(eq + 1);
  }
  return std::nullopt;
}

bool registry_write(const std::string& key, const std::string& value_name, const std::string& value) {
  const std::string name = value_name.empty() ? "@" : value_name;
  // A line break would split the value into a second line, read back as something else.
  if (value.find('\n') != std::string::npos) return false;
  std::vector<std::string> lines = read_lines();
  const std::string line = name + "=" + value;

  // Replace the value inside its key, else add it at the end of the key's lines,
  // else add the key.
  bool in_key = false, done = false;
  // Stays npos until the key's section is found, which below tells a missing key from a missing
  // value.
  std::size_t insert_at = std::string::npos;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    std::string k;
    if (is_section(lines[i], k)) {
      if (in_key) break;
      in_key = same_key(k, key);
      if (in_key) insert_at = i + 1;
      continue;
    }
    if (!in_key) continue;
    insert_at = i + 1;
    std::size_t eq = lines[i].find('=');
    if (eq != std::string::npos && same_key(lines[i].substr(0, eq), name)) {
      lines[i] = line;
      done = true;
    }
  }
  if (!done) {
    if (insert_at == std::string::npos) {
      lines.push_back("[" + key + "]");
      lines.push_back(line);
    } else {
      lines.insert(lines.begin() + static_cast<long>(insert_at), line);
    }
  }

  const std::string path = registry_file_path();
  make_parent_folders(path);
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  const bool ok = replace_file(path, text.data(), text.size());
  // Also after a failed write, so lookups show what the disk holds.
  registry_reload();
  return ok;
}

void registry_reload() { cache = Cache{}; }

void registry_use_file(const std::string& path) {
  ::setenv("VELTRA_REGISTRY", path.c_str(), 1);
  registry_reload();
}

}  // namespace host
