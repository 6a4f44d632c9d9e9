#include "platform/render/picture_preparer.h"

#include <chrono>
#include <system_error>

PicturePreparer::~PicturePreparer() { Cancel(); }

bool PicturePreparer::ForCache(const SpriteTextureCache& cache) const {
  return cache.renderer() == m_renderer && cache.generation() == m_generation;
}

void PicturePreparer::Start(std::vector<PictureRequest> requests, const SpriteTextureCache& cache, bool useThread) {
  Cancel();
  m_requests = std::move(requests);
  m_rasters.assign(m_requests.size(), PictureRaster{});
  m_added = 0;
  m_made.store(0);
  m_stop.store(false);
  m_renderer = cache.renderer();
  m_generation = cache.generation();
  m_largestSide = cache.largestSide();
  m_threaded = false;
  if (!useThread || m_requests.empty()) return;
  try {
    m_worker = std::thread([this] { Work(); });
    m_threaded = true;
  } catch (const std::system_error&) {
    // No threads here (a web build without them): the render thread rasterises in slices.
  }
}

void PicturePreparer::Work() {
  for (size_t i = 0; i < m_requests.size() && !m_stop.load(std::memory_order_relaxed); ++i) {
    const PictureRequest& r = m_requests[i];
    m_rasters[i] = RasterisePicture(r.image, r.width, r.height, m_largestSide);
    m_made.store(i + 1, std::memory_order_release);
  }
}

void PicturePreparer::Join() {
  if (m_worker.joinable()) m_worker.join();
  m_threaded = false;
}

void PicturePreparer::AddReady(SpriteTextureCache& cache, double budgetSeconds) {
  if (pending() == 0) return;
  if (!ForCache(cache)) {
    Cancel();
    return;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (m_added < m_requests.size()) {
    if (m_added > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
    if (m_added >= m_made.load(std::memory_order_acquire)) {
      if (m_threaded) break;  // the worker has not got this far yet
      const PictureRequest& r = m_requests[m_added];
      m_rasters[m_added] = RasterisePicture(r.image, r.width, r.height, m_largestSide);
      m_made.store(m_added + 1);
    }
    cache.Add(m_requests[m_added], m_rasters[m_added]);
    ++m_added;
    if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
  }
  if (pending() == 0) Join();
}

void PicturePreparer::Finish(SpriteTextureCache& cache) {
  if (pending() == 0) return;
  if (!ForCache(cache)) {
    Cancel();
    return;
  }
  Join();  // the worker runs to the end of the list unless stopped
  for (; m_added < m_requests.size(); ++m_added) {
    if (m_added >= m_made.load()) {
      const PictureRequest& r = m_requests[m_added];
      m_rasters[m_added] = RasterisePicture(r.image, r.width, r.height, m_largestSide);
      m_made.store(m_added + 1);
    }
    cache.Add(m_requests[m_added], m_rasters[m_added]);
  }
}

void PicturePreparer::Cancel() {
  m_stop.store(true);
  Join();
  for (PictureRaster& raster : m_rasters) FreeRaster(raster);
  m_rasters.clear();
  m_requests.clear();
  m_added = 0;
  m_made.store(0);
}
