/*
 * Rasterises batches of pictures, on a worker thread where one can be started, and adds the
 * results to a texture cache on the caller's thread. Start queues a batch, AddReady adds finished
 * pictures in request order within a time budget, and Finish waits and adds the rest. A batch made
 * for another renderer or cache generation is dropped.
 */
#include "platform/render/picture_preparer.h"

#include <chrono>
#include <system_error>

PicturePreparer::~PicturePreparer() { Cancel(); }

// The worker writes into this batch, so it is joined before the rasters are freed. It checks
// `stop` only between pictures, so this can wait for one to finish.
PicturePreparer::Batch::~Batch() {
  stop.store(true);
  Join();
  for (PictureRaster& raster : rasters) FreeRaster(raster);
}

bool PicturePreparer::Batch::For(const SpriteTextureCache& cache) const {
  return cache.renderer() == renderer && cache.generation() == generation;
}

void PicturePreparer::Batch::Work() {
  for (size_t i = 0; i < requests.size() && !stop.load(std::memory_order_relaxed); ++i) {
    const PictureRequest& r = requests[i];
    rasters[i] = RasterisePicture(r.image, r.width, r.height, largestSide);
    // Pairs with the acquire load in MakeNextHere: a reader that sees 3 also sees rasters 0 to 2
    // complete.
    made.store(i + 1, std::memory_order_release);
  }
}

void PicturePreparer::Batch::Join() {
  if (worker.joinable()) worker.join();
  threaded = false;
}

bool PicturePreparer::Batch::MakeNextHere() {
  if (added < made.load(std::memory_order_acquire)) return true;
  if (threaded) return false;  // the worker has not got this far yet
  const PictureRequest& r = requests[added];
  rasters[added] = RasterisePicture(r.image, r.width, r.height, largestSide);
  made.store(added + 1, std::memory_order_release);
  return true;
}

void PicturePreparer::Start(std::vector<PictureRequest> requests, const SpriteTextureCache& cache, bool useThread) {
  if (requests.empty()) return;
  auto batch = std::make_unique<Batch>();
  batch->requests = std::move(requests);
  // Sized before the worker starts and not resized after, so slots can be filled without a lock.
  batch->rasters.assign(batch->requests.size(), PictureRaster{});
  batch->renderer = cache.renderer();
  batch->generation = cache.generation();
  batch->largestSide = cache.largestSide();
  if (useThread) {
    try {
      Batch* b = batch.get();
      batch->worker = std::thread([b] { b->Work(); });
      // Reached only if the thread started; otherwise MakeNextHere rasterises on the caller's
      // thread.
      batch->threaded = true;
    } catch (const std::system_error&) {
      // No threads here (a web build without them): the render thread rasterises in slices.
    }
  }
  m_batches.push_back(std::move(batch));
}

void PicturePreparer::AddReady(SpriteTextureCache& cache, double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (!m_batches.empty()) {
    Batch& b = *m_batches.front();
    if (!b.For(cache)) {
      m_batches.pop_front();
      continue;
    }
    bool waiting = false;
    while (b.added < b.requests.size()) {
      if (!b.MakeNextHere()) {
        waiting = true;
        break;
      }
      cache.Add(b.requests[b.added], b.rasters[b.added]);
      ++b.added;
      // Checked after adding, so even a budget of 0 adds one picture when one is ready.
      if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) return;
    }
    if (waiting) return;
    m_batches.pop_front();
  }
}

void PicturePreparer::Finish(SpriteTextureCache& cache) {
  while (!m_batches.empty()) {
    Batch& b = *m_batches.front();
    if (b.For(cache)) {
      b.Join();  // the worker runs to the end of its list unless stopped
      for (; b.added < b.requests.size(); ++b.added) {
        // Join cleared `threaded`, so this makes a missing raster itself and cannot return false.
        b.MakeNextHere();
        cache.Add(b.requests[b.added], b.rasters[b.added]);
      }
    }
    m_batches.pop_front();
  }
}

void PicturePreparer::Cancel() { m_batches.clear(); }

size_t PicturePreparer::pending() const {
  size_t n = 0;
  for (const auto& b : m_batches) n += b->requests.size() - b->added;
  return n;
}
