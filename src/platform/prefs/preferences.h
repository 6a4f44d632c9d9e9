#pragma once
// Saved preferences: an integer key/value store kept in one file. Writes are buffered in memory and
// written by Flush (the frame loop calls it after a frame that changed a value, and on pause and quit).
// Call Load before the first write: a Flush replaces the whole file with what is in memory.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/prefs/prefs_file_format.h"

enum class FlushFault { None, StopBeforeRename };

class Preferences {
 public:
  // Far above what any run writes (a line per key of a few dozen bytes).
  static constexpr std::size_t kLargestFile = 1 << 20;

  // An empty path keeps the store in memory only; it is never written.
  explicit Preferences(std::string filePath);

  // Replaces the store with the file's contents. A missing file gives an empty store and true.
  // An unreadable or corrupt file is renamed aside to "<path>.corrupt-<N>" (first free N) with its bytes
  // intact, one error is logged naming the file and the problem, the store starts empty, and false
  // is returned. Anything but a regular file at the path (a folder, a device, a FIFO, a link to
  // one), or a file larger than kLargestFile, is reported and left alone (false): the store starts
  // empty and is never written to that path (Flush returns false). A link to a regular file is
  // followed; the file it leads to is read and replaced. A regular "<path>.tmp" left by a crash
  // mid-Flush is removed. Memory-only: does nothing.
  bool Load();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  // Marks the store dirty only when the key is new or the value changes.
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool IsDirty() const { return m_dirty; }
  // Writes the store when dirty (see AtomicFile: the file on disk is always whole, old or new).
  // On failure logs an error (once, until a Flush succeeds), keeps the data dirty and returns false.
  bool Flush();

  const std::string& Path() const { return m_path; }
  // "<SDL pref folder for Playhouse/playhouse>prefs.txt", or empty when SDL has no such folder.
  static std::string DefaultPath();

  // Test seam: the next Flush stops as if the process was killed at that point, and returns false.
  void SetFlushFaultForTesting(FlushFault fault) { m_fault = fault; }

 private:
  // Renames an unusable file aside; returns the new name, or empty if even that failed.
  std::string KeepAside() const;
  void RejectFile(const std::string& problem);
  // Something that is not ours: logged, left alone, the store kept in memory only; returns false.
  bool Refuse(const std::string& problem);

  std::string m_path;
  std::string m_filePath;  // the file read and replaced: m_path, or where a link at it leads
  bool m_refused = false;
  PrefsMap m_values;
  bool m_dirty = false;
  bool m_flushFailureLogged = false;
  FlushFault m_fault = FlushFault::None;
};
