#include "platform/log/log_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What is at `path` when it is neither missing nor a regular file ("a folder", "a FIFO"...), else "".
std::string NotOurs(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec || !fs::exists(status) || fs::is_regular_file(status)) return "";
  switch (status.type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::symlink: return "a link";
    default: return "not a regular file";
  }
}

// Opens for writing from the start, never through a link and never blocking on a FIFO slipped in
// after the look above; null, with errno set, unless a regular file is what opened.
std::FILE* OpenRegular(const std::string& path) {
#if defined(__unix__) || defined(__APPLE__)
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) ::close(fd);
  return file;
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

}  // namespace

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::string& path, std::size_t maxBytes, std::string* error) {
  Close();
  m_path = path;
  m_previousPath = path + ".1";
  m_maxBytes = maxBytes;
  // Only a regular file (or none) at either name is ours: a folder, a device, a FIFO or a link
  // there is named and left alone, never moved aside, replaced or written through.
  for (const std::string* p : {&m_path, &m_previousPath}) {
    const std::string kind = NotOurs(*p);
    if (kind.empty()) continue;
    if (error) *error = "cannot write the log file '" + path + "': '" + *p + "' is " + kind + "; left alone";
    return false;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return Start(error);
}

void LogFile::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

bool LogFile::Start(std::string* error) {
  // rename replaces an older "<path>.1"; a missing file (the first run) is no reason to stop. What
  // was put at either name since Open (a turnover comes later) is not ours to move.
  m_written = 0;
  if (!NotOurs(m_path).empty() || !NotOurs(m_previousPath).empty()) {
    if (error) *error = "cannot write the log file '" + m_path + "': something that is not a log file is in its place";
    return false;
  }
  std::rename(m_path.c_str(), m_previousPath.c_str());
  m_file = OpenRegular(m_path);
  if (!m_file && error) *error = "cannot write the log file '" + m_path + "': " + std::strerror(errno);
  return m_file != nullptr;
}

void LogFile::Write(const char* line, std::size_t size) {
  if (!m_file) return;
  if (m_written > 0 && m_written + size > m_maxBytes) {
    std::fclose(m_file);
    m_file = nullptr;
    if (!Start(nullptr)) return;
  }
  std::fwrite(line, 1, size, m_file);
  std::fflush(m_file);
  m_written += size;
}
