/*
 * Handles the files and failures the fuzz targets share. The first ScratchFolder call makes the
 * folder and keeps its path in g_scratch, which RemoveScratch reads at exit. SplitParts cuts an
 * input into views, and WriteIncludedParts puts those after the first on disk through WriteFile.
 */
#include "fuzz_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/log/debug_log.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

std::string g_scratch;

void RemoveScratch() {
  std::error_code ec;
  if (!g_scratch.empty()) fs::remove_all(g_scratch, ec);
}

}  // namespace

std::string ShippedAssets() { return PLAYHOUSE_SOURCE_ASSETS; }

const std::string& ScratchFolder() {
  if (!g_scratch.empty()) return g_scratch;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/playhouse-fuzz-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (!::mkdtemp(pattern.data())) Fail("cannot make a scratch folder", pattern);
  g_scratch = pattern;
  std::atexit(RemoveScratch);
  return g_scratch;
}

void CopyAssets(const std::string& to, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    const fs::path from = fs::path(ShippedAssets()) / part;
    const fs::path dest = fs::path(to) / part;
    std::error_code ec;
    fs::create_directories(dest.parent_path(), ec);
    fs::copy(from, dest, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) Fail("cannot copy the shipped assets", from.string() + ": " + ec.message());
  }
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write a scratch file", path);
}

// Without a separator the whole input, even an empty one, is one part, so parts[0] always exists.
// The views point into data and must not outlive it.
std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = rest.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + kPartSeparator.size());
  }
  parts.push_back(rest);
  return parts;
}

void WriteIncludedParts(const std::string& assetsDir, const std::vector<std::string_view>& parts) {
  const fs::path folder = fs::path(assetsDir) / "scenes" / "fuzz";
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (size_t i = 1; i < parts.size(); ++i)
    WriteFile((folder / ("part" + std::to_string(i) + ".json")).string(), parts[i]);
  // Part files are numbered without gaps, so the first missing one ends the sweep: after an input
  // of four parts, one of two writes part1, removes part2 and part3, and stops at part4.
  for (size_t i = parts.size();; ++i) {
    const fs::path stale = folder / ("part" + std::to_string(i) + ".json");
    if (!fs::remove(stale, ec)) break;
  }
}

void QuietLog() {
  Debug::SetEcho(false);
  Debug::SetVerbose(false);
}

void Fail(const char* what, std::string_view detail) {
  // The precision bounds the read, as a string_view need not end in a null.
  std::fprintf(stderr, "fuzz: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace fuzz
