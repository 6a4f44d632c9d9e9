#include "platform/prefs/preferences.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/log/debug_log.h"
#include "platform/prefs/atomic_file.h"

namespace {

enum class ReadOutcome { Ok, Missing, Failed };

ReadOutcome ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  bytes.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    error = std::string("cannot open: ") + std::strerror(errno);
    return ReadOutcome::Failed;
  }
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  if (failed) error = std::string("cannot read: ") + std::strerror(errno);
  std::fclose(file);
  return failed ? ReadOutcome::Failed : ReadOutcome::Ok;
}

}  // namespace

Preferences::Preferences(std::string filePath) : m_path(std::move(filePath)) {}

bool Preferences::Load() {
  if (m_path.empty()) return true;
  m_values.clear();
  m_dirty = false;

  // A leftover from a Flush cut short: the real file still holds the last complete write.
  std::error_code ignored;
  std::filesystem::remove(AtomicFile::TempPath(m_path), ignored);

  // Moving a folder aside would surprise whoever pointed --prefs at it; refuse it instead.
  if (std::filesystem::is_directory(m_path, ignored)) {
    Debug::LogError("Preferences: '" + m_path + "' is a folder, not a file; starting from defaults");
    return false;
  }

  std::string bytes;
  std::string error;
  switch (ReadWholeFile(m_path, bytes, error)) {
    case ReadOutcome::Missing: return true;
    case ReadOutcome::Failed: RejectFile(error); return false;
    case ReadOutcome::Ok: break;
  }
  PrefsFileFormat::ParseError parseError;
  if (!PrefsFileFormat::Parse(bytes, m_values, parseError)) {
    RejectFile("line " + std::to_string(parseError.line) + ": " + parseError.what);
    return false;
  }
  return true;
}

void Preferences::RejectFile(const std::string& problem) {
  m_values.clear();
  const std::string aside = KeepAside();
  std::string message = "Preferences: unusable file '" + m_path + "' (" + problem + "); ";
  message += aside.empty() ? "could not move it aside; " : "kept it as '" + aside + "'; ";
  message += "starting from defaults";
  Debug::LogError(message);
}

std::string Preferences::KeepAside() const {
  for (int n = 1; n < 10000; ++n) {
    const std::string candidate = m_path + ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) continue;
    std::filesystem::rename(m_path, candidate, ec);
    return ec ? std::string() : candidate;
  }
  return {};
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? defaultValue : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
  const auto found = m_values.find(key);
  if (found == m_values.end()) {
    m_values.emplace(std::string(key), value);
    m_dirty = true;
  } else if (found->second != value) {
    found->second = value;
    m_dirty = true;
  }
}

bool Preferences::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void Preferences::DeleteKey(std::string_view key) {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return;
  m_values.erase(found);
  m_dirty = true;
}

void Preferences::DeleteAll() {
  if (m_values.empty()) return;
  m_values.clear();
  m_dirty = true;
}

bool Preferences::Flush() {
  if (!m_dirty) return true;
  if (m_path.empty()) {
    m_dirty = false;
    return true;
  }
  const bool stopBeforeRename = m_fault == FlushFault::StopBeforeRename;
  m_fault = FlushFault::None;

  std::string error;
  if (!AtomicFile::Replace(m_path, PrefsFileFormat::Write(m_values), error, stopBeforeRename)) {
    // A killed process logs nothing; the seam behaves the same.
    if (!stopBeforeRename && !m_flushFailureLogged) {
      Debug::LogError("Preferences: could not save '" + m_path + "': " + error);
      m_flushFailureLogged = true;
    }
    return false;
  }
  m_dirty = false;
  m_flushFailureLogged = false;
  return true;
}

std::string Preferences::DefaultPath() {
  char* folder = SDL_GetPrefPath("Playhouse", "playhouse");
  if (!folder) return {};
  std::string path = std::string(folder) + "prefs.txt";
  SDL_free(folder);
  return path;
}
