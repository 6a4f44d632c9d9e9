#include "platform/log/log_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::string& path, std::size_t maxBytes, std::string* error) {
  Close();
  m_path = path;
  m_previousPath = path + ".1";
  m_maxBytes = maxBytes;
  std::error_code ec;
  // Moving a folder aside would surprise whoever pointed the log at it; refuse it instead.
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = "cannot write the log file '" + path + "': it is a folder";
    return false;
  }
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return Start(error);
}

void LogFile::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

bool LogFile::Start(std::string* error) {
  // rename replaces an older "<path>.1"; a missing file (the first run) is no reason to stop.
  std::rename(m_path.c_str(), m_previousPath.c_str());
  m_file = std::fopen(m_path.c_str(), "wb");
  m_written = 0;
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
