#pragma once
// Makes a list of pictures ahead of the frame that needs them, without a long frame: the pixels on
// a worker thread (rasterising is most of a picture's cost and needs no renderer), the textures on
// the render thread a few at a time (SDL lets only that thread touch its renderer). Where no
// thread can be started, the pictures are rasterised on the render thread instead, a slice of
// time per frame.

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/render/sprite_texture_cache.h"

class PicturePreparer {
 public:
  PicturePreparer() = default;
  ~PicturePreparer();  // waits for the worker and frees what it made
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  // Starts making `requests` for `cache` (whose renderer and generation they are for), dropping
  // any earlier list that was not finished. `useThread` false rasterises on the render thread only.
  void Start(std::vector<PictureRequest> requests, const SpriteTextureCache& cache, bool useThread = true);
  // Hands `cache` the pictures made so far, and with no worker rasterises some, stopping once
  // `budgetSeconds` have passed (at least one picture goes in each call that has one ready).
  // A cache with another renderer or generation than the list was made for drops the list.
  void AddReady(SpriteTextureCache& cache, double budgetSeconds);
  // Makes everything left and hands it to `cache`, waiting for the worker: a frame is about to
  // draw these pictures.
  void Finish(SpriteTextureCache& cache);
  // Forgets the list (the pictures are not wanted any more, or their renderer is gone).
  void Cancel();

  // Pictures of the list not yet in a cache.
  size_t pending() const { return m_requests.size() - m_added; }
  const std::vector<PictureRequest>& requests() const { return m_requests; }

 private:
  void Work();
  void Join();
  bool ForCache(const SpriteTextureCache& cache) const;

  std::vector<PictureRequest> m_requests;
  std::vector<PictureRaster> m_rasters;  // by request; written by the worker up to m_made
  size_t m_added = 0;                    // requests handed to a cache (or dropped), in order
  std::atomic<size_t> m_made{0};         // requests rasterised
  std::atomic<bool> m_stop{false};
  std::thread m_worker;
  bool m_threaded = false;
  const SDL_Renderer* m_renderer = nullptr;
  int m_generation = 0;
  int m_largestSide = 0;
};
