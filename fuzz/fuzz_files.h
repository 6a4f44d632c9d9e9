#pragma once
// What the fuzz targets share: a private scratch folder per process, copies of the shipped content
// to load includes and art from, and the convention that one input may carry several files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The shipped assets folder of the source tree (read only: a fuzzer never writes there).
std::string ShippedAssets();

// A fresh folder under $TMPDIR (or /tmp) for this process, removed at exit; libFuzzer's -jobs and
// -workers run several processes side by side, so each has its own.
const std::string& ScratchFolder();

// Copies each of `parts` (files or folders, relative to the shipped assets) into `to`, keeping
// their relative place. Real copies, not links: the asset store refuses links out of its folder.
void CopyAssets(const std::string& to, const std::vector<std::string>& parts);

void WriteFile(const std::string& path, std::string_view bytes);

// An input holding several files: they are separated by kPartSeparator lines. The separator is a
// JSON comment, so a plain scene file is an input of one part as it is.
inline constexpr std::string_view kPartSeparator = "\n//----\n";
std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size);

// Writes parts 1.. of an input as <assets>/scenes/fuzz/partN.json (N from 1) and removes what a
// longer earlier input left there, so an include of "scenes/fuzz/part1.json" reads this input's.
void WriteIncludedParts(const std::string& assetsDir, const std::vector<std::string_view>& parts);

// Stops the log's echo on stderr: every rejected input logs, and the fuzzer's own output is what
// matters. Lines still reach a live capture.
void QuietLog();

// A broken property of a loader that is not a crash: reports it and aborts, so the fuzzer keeps
// the input like any crash.
[[noreturn]] void Fail(const char* what, std::string_view detail = {});

}  // namespace fuzz
