#pragma once
// Makes lists of pictures ahead of the frame that needs them, without a long frame: the pixels on
// a worker thread (rasterising is most of a picture's cost and needs no renderer), the textures on
// the render thread a few at a time (SDL lets only that thread touch its renderer). Where no
// thread can be started, the pictures are rasterised on the render thread instead, a slice of
// time per frame. Lists given one after the other are all made, each on its own worker.

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "platform/render/sprite_texture_cache.h"

class PicturePreparer {
 public:
  PicturePreparer() = default;
  ~PicturePreparer();  // waits for the workers and frees what they made
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  // Starts making `requests` for `cache` (whose renderer and generation they are for), after or
  // beside any list not finished yet. `useThread` false rasterises on the render thread only.
  void Start(std::vector<PictureRequest> requests, const SpriteTextureCache& cache, bool useThread = true);
  // Hands `cache` the pictures made so far, and with no worker rasterises some, stopping once
  // `budgetSeconds` have passed (at least one picture goes in each call that has one ready).
  // A list made for another renderer or generation than the cache's now is dropped.
  void AddReady(SpriteTextureCache& cache, double budgetSeconds);
  // Makes everything left and hands it to `cache`, waiting for the workers: a frame is about to
  // draw these pictures.
  void Finish(SpriteTextureCache& cache);
  // Forgets every list (the pictures are not wanted any more, or their renderer is gone).
  void Cancel();

  // Pictures of the lists not yet in a cache.
  size_t pending() const;

 private:
  struct Batch {
    std::vector<PictureRequest> requests;
    std::vector<PictureRaster> rasters;  // by request; written by the worker up to `made`
    size_t added = 0;                    // requests handed to a cache, in order
    std::atomic<size_t> made{0};         // requests rasterised
    std::atomic<bool> stop{false};
    std::thread worker;
    bool threaded = false;
    const SDL_Renderer* renderer = nullptr;
    int generation = 0;
    int largestSide = 0;

    ~Batch();
    void Work();
    void Join();
    // Rasterises the next request here when no worker does; false when it must wait for one.
    bool MakeNextHere();
    bool For(const SpriteTextureCache& cache) const;
  };

  std::deque<std::unique_ptr<Batch>> m_batches;
};
