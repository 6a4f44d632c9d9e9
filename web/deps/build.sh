#!/usr/bin/env bash
# Builds the libraries the game links for the web, from Debian's source packages, with Emscripten:
#   web/deps/build.sh FOLDER     sources and builds in FOLDER/work, the result in FOLDER/prefix
# scripts/web runs it once per machine (its cache key is this folder's files).
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$(pwd)"
prefix="$1/prefix"
work="$1/work"
jobs="$(nproc 2>/dev/null || echo 2)"
export NODE_PATH=/usr/share/nodejs

rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" "$prefix"
# The source packages through a private apt configuration: the machine's own stays untouched.
mirror="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)"
mirror="${mirror:-http://deb.debian.org/debian}"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" > "$work/apt/sources.list"
apt=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
     -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
echo "web: fetching the libraries' Debian sources"
apt-get "${apt[@]}" -qq update
(cd "$work/src" && apt-get "${apt[@]}" -qq source --download-only $(grep -v '^#' "$root/web/deps/versions.txt" | cut -d= -f1))
for archive in "$work"/src/*.orig.tar.*; do tar -C "$work/src" -xf "$archive"; done

common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
build_one() {  # name source-folder cmake-options...
  name="$1" src="$2"
  shift 2
  echo "web: building $name for the web"
  emcmake cmake -S "$src" -B "$work/build/$name" "${common[@]}" "$@" > "$work/$name.log" 2>&1 \
    && cmake --build "$work/build/$name" -j "$jobs" >> "$work/$name.log" 2>&1 \
    && cmake --install "$work/build/$name" >> "$work/$name.log" 2>&1 \
    || { echo "web: $name failed; its log: $work/$name.log" >&2; tail -20 "$work/$name.log" >&2; exit 1; }
}
# SDL's configure runs a few hundred checks one by one; their answers for Emscripten are kept
# in web/deps/sdl2-checks.cmake.
build_one SDL2 "$work"/src/SDL2-2.* -C "$root/web/deps/sdl2-checks.cmake" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
build_one freetype "$work"/src/freetype-2.* -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_one SDL2_image "$work"/src/SDL2_image-2.* -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
# Its installed configuration asks for libpng and libjpeg even though the stb back-end decodes
# those itself; a game linking it would look for libraries it never uses.
sed -i -E 's/^if\(SDL2IMAGE_(PNG|JPG) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
build_one SDL2_ttf "$work"/src/SDL2_ttf-2.* -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
build_one SDL2_mixer "$work"/src/SDL2_mixer-2.* -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_OGG=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
build_one box2d "$work"/src/box2d-2.* -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build_one nlohmann-json "$work"/src/json-3.* -DJSON_BuildTests=OFF -DJSON_Install=ON
touch "$prefix/.complete"
