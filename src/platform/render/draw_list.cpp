/*
 * Records draw calls as commands, works out which part of the target differs between two
 * recordings, and replays just that part. DrawOut is the front end: with a list it adds commands
 * to it, otherwise it sends them straight to SDL through the same Issue function that Replay uses.
 * A recording starts with Begin; Damage then compares an older list with a newer one,
 * WithWholeStretchedCopies widens the result, and Replay draws it. Textures are compared by
 * pointer, so a shared set of retired textures tells Damage which pointers no longer vouch for
 * their pixels.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Command = DrawList::Command;
using Op = DrawList::Command::Op;

// Retired textures since the last present. Past the cap every texture counts as retired: a
// list kept from before is then redrawn whole, which is always right.
constexpr size_t kMaxRetired = 64;
std::vector<const SDL_Texture*>& Retired() {
  static std::vector<const SDL_Texture*> retired = [] {
    std::vector<const SDL_Texture*> v;
    // The list never holds more than the cap and clear() keeps the storage, so noting a texture
    // does not allocate again after this.
    v.reserve(kMaxRetired);
    return v;
  }();
  return retired;
}
// While this is set the list stays empty and WasTextureRetired answers true for everything, until
// ForgetRetiredTextures resets it.
bool g_retiredOverflow = false;

// White at full alpha changes nothing when multiplied in, so Issue can skip setting and resetting
// the texture's modulation.
bool IsWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// What an opaque texture's user data points at.
char g_opaqueMark;

// Pixels a float rectangle may touch, however SDL rounds it: a pixel more on each side.
PixelBox BoxOf(const SDL_FRect& r) {
  // Ordering the edges makes a rectangle with negative width or height give the same box as its
  // positive twin.
  const float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
  const float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
  // Clamped before the int conversion: a stray huge or infinite corner must not overflow it.
  auto low = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e8f, 1e8f)) - 1; };
  // Edges at 10.4 and 15.4 become 9 and 17: floor and ceil give 10 and 16, then comes one pixel of
  // margin. The limit of 1e8 leaves room in an int for that extra pixel and for later
  // subtractions.
  auto high = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e8f, 1e8f)) + 1; };
  // Comparisons with NaN are false, hence the negated form. Add leaves out a call whose box is
  // empty.
  if (!(x0 <= x1) || !(y0 <= y1)) return {};  // NaN
  return {low(x0), low(y0), high(x1), high(y1)};
}

PixelBox BoxOfVertices(const SDL_Vertex* v, int count) {
  if (count <= 0) return {};
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  // Goes through BoxOf to get the same margin and clamping as rectangles.
  return BoxOf({x0, y0, x1 - x0, y1 - y0});
}

// SDL's software renderer draws two textured triangles that make an axis-aligned rectangle as a
// copy, stretched if need be: a triangle with two edges along the axes may be half of one.
bool MayDrawAsCopy(const SDL_Vertex* v, const int* indices, int count) {
  // Without indices the vertices are taken in order, three to a triangle, as SDL_RenderGeometry
  // does.
  auto at = [&](int i) { return v[indices ? indices[i] : i].position; };
  for (int t = 0; t + 2 < count; t += 3) {
    const SDL_FPoint p[3] = {at(t), at(t + 1), at(t + 2)};
    int alongX = 0, alongY = 0;
    for (int e = 0; e < 3; ++e) {
      const SDL_FPoint a = p[e], b = p[(e + 1) % 3];
      alongX += a.y == b.y;
      alongY += a.x == b.x;
    }
    // One edge along each axis is enough: (0,0), (4,0), (4,3) has a level first edge and an
    // upright second one, so it may be half of a 4 × 3 rectangle. A yes too many only means
    // redrawing more.
    if (alongX > 0 && alongY > 0) return true;
  }
  return false;
}

// Boxes exclude their right and bottom edges, so {x 2, y 3, w 4, h 5} becomes 2, 3 to 6, 8, and
// RectOf gets the size back by subtraction.
PixelBox BoxOfRect(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }
SDL_Rect RectOf(const PixelBox& b) { return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// Remembers the clip last given to SDL so that ApplyClip can skip repeated calls. It holds true
// only while nothing else changes the renderer's clip; Replay starts it as "no clip".
struct ClipState {
  bool set = false;
  SDL_Rect rect{0, 0, 0, 0};
};

void ApplyClip(SDL_Renderer* renderer, const SDL_Rect* clip, ClipState& state) {
  if (!clip) {
    if (state.set) SDL_RenderSetClipRect(renderer, nullptr);
    state.set = false;
    return;
  }
  if (state.set && state.rect.x == clip->x && state.rect.y == clip->y && state.rect.w == clip->w &&
      state.rect.h == clip->h)
    return;
  state.set = true;
  state.rect = *clip;
  SDL_RenderSetClipRect(renderer, clip);
}

// One call to SDL, clipped to `damage` (and its own clip) when given.
void Issue(SDL_Renderer* renderer, const Command& c, const SDL_Vertex* vertices, const int* indices,
           const PixelBox* damage, ClipState& clip) {
  if (damage) {
    PixelBox region = *damage;
    // Drawing must stay inside both the damage and the command's own clip. A clear has no clip of
    // its own, so it covers the whole damaged region.
    if (c.clipped && c.op != Op::Clear) region = region.Intersection(BoxOfRect(c.clip));
    if (region.empty()) return;
    const SDL_Rect r = RectOf(region);
    ApplyClip(renderer, &r, clip);
  } else {
    ApplyClip(renderer, c.clipped && c.op != Op::Clear ? &c.clip : nullptr, clip);
  }
  switch (c.op) {
    case Op::Clear:
      SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      if (damage) {
        // SDL_RenderClear ignores the clip: the damaged part is filled instead, unblended, which
        // writes the same pixels.
        const SDL_Rect r = RectOf(*damage);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &r);
      } else {
        SDL_RenderClear(renderer);
      }
      break;
    case Op::FillRect:
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      SDL_RenderFillRectF(renderer, &c.target);
      break;
    case Op::Outline:
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      SDL_RenderDrawRectF(renderer, &c.target);
      break;
    case Op::Copy:
    case Op::CopyEx: {
      const bool tinted = !IsWhite(c.colour);
      // An opaque texture normally has blending off, so a fade would overwrite what lies beneath
      // instead of letting it show through. Blending is switched on for this one call.
      const bool fadedOpaque = c.colour.a < 255 && IsMarkedOpaque(c.texture);
      if (tinted) {
        SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(c.texture, c.colour.a);
      }
      if (fadedOpaque) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
      // A source without width stands for the whole texture, which SDL expects as null.
      const SDL_Rect* source = c.source.w > 0 ? &c.source : nullptr;
      if (c.op == Op::Copy)
        SDL_RenderCopyF(renderer, c.texture, source, &c.target);
      else
        SDL_RenderCopyExF(renderer, c.texture, source, &c.target, 0.0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
      if (fadedOpaque) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
      // Modulation belongs to the texture, not to the call: left in place, it would tint the next
      // untinted copy, which sets none of its own.
      if (tinted) {
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
      }
      break;
    }
    case Op::Geometry: {
      // Vertex colours may fade an opaque texture: triangles always blend.
      const bool opaque = c.texture && IsMarkedOpaque(c.texture);
      if (opaque) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
      // Applies to triangles without a texture; SDL blends textured ones by the texture's own
      // mode.
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_RenderGeometry(renderer, c.texture, vertices, static_cast<int>(c.vertexCount),
                         c.indexCount ? indices : nullptr, static_cast<int>(c.indexCount));
      if (opaque) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
      break;
    }
  }
}

// Leaves the renderer in a known state after a replay: no clip, and alpha blending for whatever is
// drawn next.
void Finish(SDL_Renderer* renderer, ClipState& clip) {
  ApplyClip(renderer, nullptr, clip);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

PixelBox PixelBox::Intersection(const PixelBox& o) const {
  PixelBox b{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  // Boxes that do not meet give crossed edges, such as x from 6 to 4. Those are replaced by the
  // default box, so empty results all look the same.
  return b.empty() ? PixelBox{} : b;
}

PixelBox PixelBox::Union(const PixelBox& o) const {
  // An empty box is ignored rather than merged, since its coordinates mean nothing. This lets
  // Damage start from an empty box and add to it.
  if (o.empty()) return *this;
  if (empty()) return o;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Clearing keeps the vectors' storage, so a list reused from frame to frame soon stops allocating.
// The clip is reset as well: one left over from the previous recording must not cut the new one.
void DrawList::Begin(int widthPixels, int heightPixels) {
  m_commands.clear();
  m_vertices.clear();
  m_indices.clear();
  m_width = widthPixels;
  m_height = heightPixels;
  m_begun = true;
  m_clipped = false;
}

void DrawList::SetClip(const SDL_Rect* clip) {
  m_clipped = clip != nullptr;
  // The rectangle is copied, so the caller's may go away. It affects the commands added from now
  // on, not those already recorded.
  if (clip) m_clip = *clip;
}

// Completes a command with the current clip, its own copy of the geometry and the pixels it may
// touch, then stores it unless it cannot show. Damage and Replay rely on the bounds being at least
// as large as what SDL draws.
void DrawList::Add(Command c, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  const PixelBox whole{0, 0, m_width, m_height};
  c.clipped = m_clipped && c.op != Op::Clear;
  c.clip = c.clipped ? m_clip : SDL_Rect{0, 0, 0, 0};
  if (c.op == Op::Geometry) {
    // All geometry shares two arrays and a command remembers where its part starts. Indices are
    // stored unchanged, relative to the command's first vertex, and Replay passes a pointer to
    // that vertex.
    c.firstVertex = static_cast<uint32_t>(m_vertices.size());
    c.vertexCount = static_cast<uint32_t>(std::max(0, vertexCount));
    c.firstIndex = static_cast<uint32_t>(m_indices.size());
    c.indexCount = indices ? static_cast<uint32_t>(std::max(0, indexCount)) : 0;
    m_vertices.insert(m_vertices.end(), vertices, vertices + c.vertexCount);
    if (c.indexCount) m_indices.insert(m_indices.end(), indices, indices + c.indexCount);
    c.bounds = BoxOfVertices(vertices, static_cast<int>(c.vertexCount));
    c.stretched = c.texture && MayDrawAsCopy(vertices, c.indexCount ? indices : nullptr,
                                             static_cast<int>(c.indexCount ? c.indexCount : c.vertexCount));
  } else if (c.op == Op::Clear) {
    c.bounds = whole;
  } else {
    c.bounds = BoxOf(c.target);
  }
  if (c.op == Op::Copy) {
    // SDL cuts the source to the texture first: what is left is what the target stretches.
    int w = 0, h = 0;
    // When the query fails the size is taken as zero, so a target of any size counts as stretched,
    // which at worst redraws more.
    if (SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h) != 0) w = h = 0;
    PixelBox source{0, 0, w, h};
    // For example, a 32 × 32 source at x 48 of a 64 × 64 texture is cut to 16 × 32; on a 32 × 32
    // target that counts as stretched, though the sizes passed in were equal.
    if (c.source.w > 0) source = source.Intersection(BoxOfRect(c.source));
    // Copies meant to be 1:1 are snapped to whole pixels (pixel_snap.h); any other size may
    // stretch, however SDL rounds it.
    c.stretched = c.target.w != static_cast<float>(source.x1 - source.x0) ||
                  c.target.h != static_cast<float>(source.y1 - source.y0);
  }
  if (c.clipped) c.bounds = c.bounds.Intersection(BoxOfRect(c.clip));
  c.bounds = c.bounds.Intersection(whole);
  // A call that draws nothing on the target is left out; a clear never is.
  if (c.bounds.empty() && c.op != Op::Clear) {
    if (c.op == Op::Geometry) {
      // This command's data was appended last, so cutting the arrays back to where it began
      // removes exactly that.
      m_vertices.resize(c.firstVertex);
      m_indices.resize(c.firstIndex);
    }
    return;
  }
  m_commands.push_back(c);
}

// True when both commands would make the same SDL call. The firstVertex and firstIndex offsets are
// left out because they shift whenever an earlier command changes; the geometry itself is compared
// instead. A texture matches by pointer alone, which says nothing about its pixels: Damage checks
// the retired set for that.
bool DrawList::SameCommand(const Command& a, const DrawList& other, const Command& b) const {
  if (a.op != b.op || a.blend != b.blend || a.flip != b.flip || a.clipped != b.clipped || a.texture != b.texture ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
    return false;
  if (a.colour.r != b.colour.r || a.colour.g != b.colour.g || a.colour.b != b.colour.b || a.colour.a != b.colour.a)
    return false;
  if (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w || a.clip.h != b.clip.h))
    return false;
  if (a.source.x != b.source.x || a.source.y != b.source.y || a.source.w != b.source.w || a.source.h != b.source.h)
    return false;
  if (a.target.x != b.target.x || a.target.y != b.target.y || a.target.w != b.target.w || a.target.h != b.target.h)
    return false;
  // The count is tested first, since a command without geometry may have an offset at the very end
  // of the array. Comparing bytes is strict: 0 and -0 differ, which costs a redraw but misses no
  // change.
  if (a.vertexCount &&
      std::memcmp(&m_vertices[a.firstVertex], &other.m_vertices[b.firstVertex], a.vertexCount * sizeof(SDL_Vertex)) != 0)
    return false;
  if (a.indexCount &&
      std::memcmp(&m_indices[a.firstIndex], &other.m_indices[b.firstIndex], a.indexCount * sizeof(int)) != 0)
    return false;
  return true;
}

// Skips the commands both lists share at the start and at the end and unites the bounds of what is
// left. With A B C D before and A X C D after, the prefix is 1 and the suffix 2, so the damage
// covers B and X.
PixelBox DrawList::Damage(const DrawList& before, const DrawList& after) {
  const PixelBox whole{0, 0, after.m_width, after.m_height};
  // With no earlier recording, or one of another size, there is nothing to build on and everything
  // is redrawn.
  if (!before.m_begun || before.m_width != after.m_width || before.m_height != after.m_height) return whole;
  const auto& a = before.m_commands;
  const auto& b = after.m_commands;
  const size_t n = a.size(), m = b.size();
  size_t prefix = 0;
  while (prefix < n && prefix < m && before.SameCommand(a[prefix], after, b[prefix])) ++prefix;
  size_t suffix = 0;
  // The limits keep the suffix from reusing commands the prefix has already matched. For A A
  // before and A after, the prefix takes one and the suffix none, so the second A still counts as
  // removed.
  while (suffix < n - prefix && suffix < m - prefix &&
         before.SameCommand(a[n - 1 - suffix], after, b[m - 1 - suffix]))
    ++suffix;
  PixelBox damage;
  // Old bounds count as well as new ones: where something vanished or moved away, what lay behind
  // it has to be drawn again.
  for (size_t i = prefix; i < n - suffix; ++i) damage = damage.Union(a[i].bounds);
  for (size_t i = prefix; i < m - suffix; ++i) damage = damage.Union(b[i].bounds);
  // Commands inside the shared prefix or suffix can still name a retired texture, and equal
  // pointers then prove nothing, so both lists are searched in full.
  if (AnyTextureRetired()) {
    for (const Command& c : a)
      if (c.texture && WasTextureRetired(c.texture)) damage = damage.Union(c.bounds);
    for (const Command& c : b)
      if (c.texture && WasTextureRetired(c.texture)) damage = damage.Union(c.bounds);
  }
  return damage.Intersection(whole);
}

// A stretched copy cut by a clip may pick its source pixels differently than when drawn whole, so
// the damage grows until it contains each stretched copy it touches.
PixelBox DrawList::WithWholeStretchedCopies(PixelBox damage) const {
  // Growing can bring in another stretched copy: repeat until nothing grows (at most once a copy).
  for (bool grew = !damage.empty(); grew;) {
    grew = false;
    for (const Command& c : m_commands) {
      if (!c.stretched || !c.bounds.Intersects(damage)) continue;
      // Say the damage spans x 0 to 10 and stretched copies cover 8 to 20 and 18 to 30. The first
      // widens it to 20, which now reaches the second and makes it 30; if the second is listed
      // first, the next pass finds it.
      const PixelBox grown = damage.Union(c.bounds);
      if (grown == damage) continue;
      damage = grown;
      grew = true;
    }
  }
  return damage;
}

// Null damage draws the whole list, while an empty box draws nothing and leaves the renderer's
// state untouched.
void DrawList::Replay(SDL_Renderer* renderer, const PixelBox* damage) const {
  if (!renderer) return;
  if (damage && damage->empty()) return;
  ClipState clip;
  for (const Command& c : m_commands) {
    // Commands keep their recorded order, because later ones cover earlier ones. A clear has the
    // whole target as its bounds, so it takes part in any repair that lies on the target.
    if (damage && !c.bounds.Intersects(*damage)) continue;
    Issue(renderer, c, m_vertices.data() + c.firstVertex, m_indices.data() + c.firstIndex, damage, clip);
  }
  Finish(renderer, clip);
}

void DrawOut::Clear(SDL_Color colour) const {
  Command c;
  c.op = Op::Clear;
  c.colour = colour;
  // A list takes precedence over the renderer, here and in the other calls; with neither, the call
  // does nothing.
  if (m_list) return m_list->Add(c);
  if (!m_renderer) return;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderClear(m_renderer);
  // A clear ends with alpha blending on, just as a replay does.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void DrawOut::SetClip(const SDL_Rect* clip) const {
  if (m_list) return m_list->SetClip(clip);
  if (m_renderer) SDL_RenderSetClipRect(m_renderer, clip);
}

namespace {

// An immediate call keeps the renderer's clip as the caller set it.
void IssueNow(SDL_Renderer* renderer, const Command& c, const SDL_Vertex* vertices, const int* indices) {
  ClipState clip;
  clip.set = true;  // whatever is set stays set: the command carries no clip of its own
  SDL_RenderGetClipRect(renderer, &clip.rect);
  Command own = c;
  // The copy takes over the renderer's present clip, so ApplyClip finds it already in place and
  // sends nothing to SDL. With clipping off, both sides say "no clip" and the effect is the same.
  own.clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  own.clip = clip.rect;
  if (!own.clipped) clip.set = false;
  Issue(renderer, own, vertices, indices, nullptr, clip);
}

}  // namespace

void DrawOut::FillRect(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode blend) const {
  Command c;
  c.op = Op::FillRect;
  c.target = rect;
  c.colour = colour;
  c.blend = blend;
  if (m_list) return m_list->Add(c);
  if (m_renderer) IssueNow(m_renderer, c, nullptr, nullptr);
}

void DrawOut::Outline(const SDL_FRect& rect, SDL_Color colour) const {
  Command c;
  c.op = Op::Outline;
  c.target = rect;
  c.colour = colour;
  if (m_list) return m_list->Add(c);
  if (m_renderer) IssueNow(m_renderer, c, nullptr, nullptr);
}

void DrawOut::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color mod) const {
  CopyAs(Op::Copy, texture, source, target, mod, SDL_FLIP_NONE);
}

void DrawOut::CopyEx(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color mod,
                     SDL_RendererFlip flip) const {
  CopyAs(Op::CopyEx, texture, source, target, mod, flip);
}

// Shared by Copy and CopyEx, which differ only in the operation and the flip. The command's colour
// holds the tint here, which Issue turns into texture modulation.
void DrawOut::CopyAs(DrawList::Command::Op op, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                     SDL_Color mod, SDL_RendererFlip flip) const {
  if (!texture) return;
  Command c;
  c.op = op;
  c.texture = texture;
  if (source) c.source = *source;
  c.target = target;
  c.colour = mod;
  c.flip = static_cast<uint8_t>(flip);
  if (m_list) return m_list->Add(c);
  if (m_renderer) IssueNow(m_renderer, c, nullptr, nullptr);
}

void DrawOut::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) const {
  if (!vertices || vertexCount <= 0) return;
  Command c;
  c.op = Op::Geometry;
  c.texture = texture;
  // The counts are set here for the immediate path, which hands the command straight to Issue; Add
  // works them out again when recording.
  c.vertexCount = static_cast<uint32_t>(vertexCount);
  c.indexCount = indices ? static_cast<uint32_t>(std::max(0, indexCount)) : 0;
  if (m_list) return m_list->Add(c, vertices, vertexCount, indices, indexCount);
  if (m_renderer) IssueNow(m_renderer, c, vertices, indices);
}

// Turns blending off and marks the texture through its user data, so that field is taken and must
// not be used for anything else. Issue reads the mark to know when blending has to be switched on
// for a call and off again afterwards.
void MarkOpaque(SDL_Texture* texture) {
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureUserData(texture, &g_opaqueMark);
}

bool IsMarkedOpaque(SDL_Texture* texture) { return texture && SDL_GetTextureUserData(texture) == &g_opaqueMark; }

void NoteTextureRetired(SDL_Texture* texture) {
  if (!texture || g_retiredOverflow) return;
  auto& retired = Retired();
  // A texture noted twice takes one place, so the cap counts distinct textures.
  if (std::find(retired.begin(), retired.end(), texture) != retired.end()) return;
  // The 65th distinct texture ends the exact bookkeeping. The list can be emptied because the flag
  // now answers for every texture.
  if (retired.size() >= kMaxRetired) {
    g_retiredOverflow = true;
    retired.clear();
    return;
  }
  retired.push_back(texture);
}

// Only the address is compared and the texture is never read, so it may already have been
// destroyed.
bool WasTextureRetired(const SDL_Texture* texture) {
  if (g_retiredOverflow) return true;
  const auto& retired = Retired();
  return std::find(retired.begin(), retired.end(), texture) != retired.end();
}

bool AnyTextureRetired() { return g_retiredOverflow || !Retired().empty(); }

// From here on equal pointers count as equal pixels again, so a list recorded before the textures
// were retired has to be compared before this call, not after it.
void ForgetRetiredTextures() {
  Retired().clear();
  g_retiredOverflow = false;
}
