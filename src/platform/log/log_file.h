#pragma once
// The debug log's file: every line, whatever its level, kept where a grown-up or a developer can
// find it after the game has closed. It stays small: opening it moves the last run's file aside to
// "<path>.1" (replacing an older one), and a run that writes more than its limit moves its own
// file aside the same way and starts anew, so the two files together never hold much more than
// twice the limit. Each line is flushed as it is written: the lines before a crash are the ones
// that matter.

#include <cstddef>
#include <cstdio>
#include <string>

class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Starts a new file at `path` (missing parent folders are made); false with a reason naming the
  // path when it cannot be written, or when something that is not a regular file (a folder, a
  // device, a FIFO, a link) is at `path` or "<path>.1": that is left alone.
  bool Open(const std::string& path, std::size_t maxBytes, std::string* error);
  void Close();
  bool isOpen() const { return m_file != nullptr; }
  const std::string& path() const { return m_path; }
  // "<path>.1": the run before, or the earlier part of this one.
  const std::string& previousPath() const { return m_previousPath; }

  // Writes one whole line (its newline included). Allocates nothing of its own, except for the
  // C library's file when it moves a full file aside.
  void Write(const char* line, std::size_t size);

 private:
  bool Start(std::string* error);

  std::FILE* m_file = nullptr;
  std::string m_path;
  std::string m_previousPath;
  std::size_t m_maxBytes = 0;
  std::size_t m_written = 0;
};
