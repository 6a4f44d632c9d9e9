#pragma once
// A frame's drawing as a list of SDL draw calls, kept so that a window redraws only what changed.
// The drawing code issues every call through `DrawOut`, which records it into a DrawList or, with
// no list, hands it to SDL at once (tests, screenshots and benchmarks draw that way). Two lists of
// consecutive frames are compared call by call: equal lists draw equal pictures, so an unchanged
// frame needs no drawing and no present, and a changed one needs only the pixels the differing
// calls touch redrawn, the rest of the list replayed clipped to them. That holds for whatever
// is drawn and however it changed (a field written directly, a new kind of renderer), because it
// compares what reaches SDL, not what the scene says; the one thing a list cannot see is a texture
// whose pixels changed under the same pointer, which is why destroying a drawn texture must be
// reported (NoteTextureRetired): a new one may be made at the same address.
// Neither recording nor replaying allocates once the lists have grown to the largest frame.

#include <SDL.h>

#include <cstdint>
#include <vector>

// A box of target pixels, x0/y0 inclusive, x1/y1 exclusive; empty when x1 <= x0 or y1 <= y0.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
  bool Intersects(const PixelBox& o) const { return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelBox Intersection(const PixelBox& o) const;
  // The smallest box holding both; an empty one adds nothing.
  PixelBox Union(const PixelBox& o) const;
  bool operator==(const PixelBox&) const = default;
};

class DrawList {
 public:
  struct Command {
    enum class Op : uint8_t { Clear, FillRect, Outline, Copy, CopyEx, Geometry };
    Op op = Op::Clear;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // fills, outlines and untextured geometry
    uint8_t flip = SDL_FLIP_NONE;               // copies
    bool clipped = false;
    SDL_Color colour{255, 255, 255, 255};       // fills and clears; a texture's colour and alpha mod
    SDL_Texture* texture = nullptr;
    SDL_Rect source{0, 0, 0, 0};                // copies; w 0: the whole texture
    bool stretched = false;  // may be drawn as a copy whose target is not its source's size
    SDL_FRect target{0, 0, 0, 0};               // copies, fills, outlines
    SDL_Rect clip{0, 0, 0, 0};                  // when clipped
    uint32_t firstVertex = 0, vertexCount = 0;  // geometry, in vertices()
    uint32_t firstIndex = 0, indexCount = 0;    // geometry, in indices(); none: every 3 vertices
    PixelBox bounds;                            // every pixel the call may touch, clip applied
  };

  // Starts a frame's list for a target of this size.
  void Begin(int widthPixels, int heightPixels);
  int width() const { return m_width; }
  int height() const { return m_height; }
  bool begun() const { return m_begun; }
  const std::vector<Command>& commands() const { return m_commands; }
  const std::vector<SDL_Vertex>& vertices() const { return m_vertices; }
  const std::vector<int>& indices() const { return m_indices; }

  // Recording (DrawOut calls these).
  void SetClip(const SDL_Rect* clip);
  void Add(Command command, const SDL_Vertex* vertices = nullptr, int vertexCount = 0, const int* indices = nullptr,
           int indexCount = 0);

  // The target pixels whose picture differs between `before` and `after`: the calls of each that
  // the other does not have at the same place in its order, once the longest equal beginning and
  // end are set aside, plus every call drawing a texture retired since `before` was drawn. Empty
  // when the two draw the same; the whole target when its size changed.
  static PixelBox Damage(const DrawList& before, const DrawList& after);
  // `damage` grown to hold the whole of every stretched copy it touches: SDL's software renderer
  // stretches a clipped copy from a rounded part of its source, a pixel off the unclipped one's, and
  // draws textured triangles that make a rectangle as such a copy (other triangles, copies at their
  // own size and flipped copies come out the same clipped or not).
  PixelBox WithWholeStretchedCopies(PixelBox damage) const;
  // Draws the list, or only the pixels inside `damage`: every call that touches them, in order,
  // clipped to them, a clear as a fill of them. Leaves no clip set and texture mods white.
  void Replay(SDL_Renderer* renderer, const PixelBox* damage = nullptr) const;

 private:
  // Whether this list's `a` and `other`'s `b` are the same call (geometry: the same vertices).
  bool SameCommand(const Command& a, const DrawList& other, const Command& b) const;

  std::vector<Command> m_commands;
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
  int m_width = 0;
  int m_height = 0;
  bool m_begun = false;
  bool m_clipped = false;
  SDL_Rect m_clip{0, 0, 0, 0};
};

// Where drawing goes: into `list` when there is one, else straight to `renderer`. Every draw call
// of the engine's renderers goes through one, so that a window can keep its frames as lists.
// Colours are what SDL takes (0..255); a copy's colour is the texture's colour and alpha mod,
// geometry takes its vertex colours with the texture unmodulated.
class DrawOut {
 public:
  DrawOut(SDL_Renderer* renderer, DrawList* list) : m_renderer(renderer), m_list(list) {}

  explicit operator bool() const { return m_renderer != nullptr; }
  SDL_Renderer* renderer() const { return m_renderer; }
  DrawList* list() const { return m_list; }

  // The whole target in `colour`, the clip ignored, nothing blended.
  void Clear(SDL_Color colour) const;
  // Null: no clip.
  void SetClip(const SDL_Rect* clip) const;
  void FillRect(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode blend = SDL_BLENDMODE_BLEND) const;
  void Outline(const SDL_FRect& rect, SDL_Color colour) const;
  // A null source is the whole texture. SDL_RenderCopyF, and SDL_RenderCopyExF with a flip (SDL's
  // software renderer draws the two in its own ways, pixels apart: each caller keeps its own).
  void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
            SDL_Color mod = {255, 255, 255, 255}) const;
  void CopyEx(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color mod,
              SDL_RendererFlip flip) const;
  // Triangles: by `indices` when given, else every three vertices. A null texture fills with the
  // vertex colours, blended.
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices = nullptr,
                int indexCount = 0) const;

 private:
  void CopyAs(DrawList::Command::Op op, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
              SDL_Color mod, SDL_RendererFlip flip) const;

  SDL_Renderer* m_renderer;
  DrawList* m_list;
};

// A texture whose every pixel is opaque is copied without blending (SDL's software renderer then
// copies rows instead of blending each pixel, the same pixels): MarkOpaque sets its blend mode to
// none and marks it, so a copy or triangles faded below full alpha still blend.
void MarkOpaque(SDL_Texture* texture);
bool IsMarkedOpaque(SDL_Texture* texture);

// Call before destroying a texture that may have been drawn: a list kept from before must not
// take a new texture made at the same address for the old one. Forgotten by ForgetRetiredTextures.
void NoteTextureRetired(SDL_Texture* texture);
// Whether `texture` was retired since the last ForgetRetiredTextures (or too many were to tell).
bool WasTextureRetired(const SDL_Texture* texture);
bool AnyTextureRetired();
void ForgetRetiredTextures();
