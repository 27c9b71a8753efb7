/*
 * Keeps a copy of the last frame and draws it through an SDL window, renderer and texture. A new
 * frame is compared with that copy, stored, uploaded and stretched into the rectangle pictureIn
 * computes; a change of shape also rebuilds the texture and refits the window. toDisplay reverses
 * the same calculation, so pointer positions match what is drawn. open has to succeed before show
 * is called.
 */
#include "host/sdl/presenter.h"

#include <algorithm>

namespace host {

namespace {
// Before the program sets a mode the window has the shape of a VGA screen.
constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;

// The height the frame is shown at, for a frame width, on its tube's aspect.
int shownHeight(const machine::Frame& f) {
  // 320 x 200 on a 4:3 tube gives 320 * 3 / 4 = 240; without an aspect the frame's own height
  // stands.
  return f.aspectWidth > 0 ? f.width * f.aspectHeight / f.aspectWidth : f.height;
}
}  // namespace

Presenter::~Presenter() {
  // The texture goes before its renderer and the renderer before its window; what a failed open
  // left null is skipped.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Presenter::open(const char* title, int scale, bool fullscreen, std::string& error) {
  scale_ = scale;
  fullscreen_ = fullscreen;
  // Nearest-pixel scaling: the display's pixels stay sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                             kStartHeight, flags);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  return true;
}

bool Presenter::sameAsShown(const machine::Frame& f) const {
  return f.width == shown_.width && f.height == shown_.height &&
         f.aspectWidth == shown_.aspectWidth && f.aspectHeight == shown_.aspectHeight &&
         f.rgb == shown_.rgb;
}

void Presenter::show(const machine::Frame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return;
  if (!dirty_ && sameAsShown(frame)) return;
  const bool newShape = frame.width != shown_.width || frame.height != shown_.height ||
                        frame.aspectWidth != shown_.aspectWidth ||
                        frame.aspectHeight != shown_.aspectHeight;
  // Stored before fitWindow and pictureIn run, since both read shown_.
  shown_ = frame;
  if (newShape || !texture_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 frame.width, frame.height);
    fitWindow();
  }
  if (!texture_) return;
  SDL_UpdateTexture(texture_, nullptr, shown_.rgb.data(), shown_.width * 4);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_Rect picture = pictureIn(w, h);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
  SDL_RenderPresent(renderer_);
  dirty_ = false;
}

void Presenter::fitWindow() {
  if (fullscreen_) return;
  const int width = shown_.width, height = shownHeight(shown_);
  int scale = scale_;
  if (scale <= 0) {
    SDL_Rect desk{0, 0, width, height};
    SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desk);
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    // The smaller whole factor wins: 640 x 480 on a 1920 x 1080 desktop without borders gives
    // min(3, 2) = 2. A desktop that is too small gives 0, raised to 1 below.
    scale = std::min((desk.w - left - right) / width, (desk.h - top - bottom) / height);
  }
  scale = std::max(scale, 1);
  SDL_SetWindowSize(window_, width * scale, height * scale);
}

SDL_Rect Presenter::pictureIn(int width, int height) const {
  const int shapeW = shown_.width, shapeH = shownHeight(shown_);
  SDL_Rect r{0, 0, width, height};
  if (shapeW <= 0 || shapeH <= 0) return r;
  // A window wider than the picture gets bars at the sides: 1000 x 600 for a 320 x 240 shape gives
  // width 600 * 320 / 240 = 800 and x = 100. The products are 64-bit so that large sizes do not
  // overflow.
  if (int64_t(width) * shapeH > int64_t(height) * shapeW) {
    r.w = int(int64_t(height) * shapeW / shapeH);
  } else {
    r.h = int(int64_t(width) * shapeH / shapeW);
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

bool Presenter::toDisplay(int windowX, int windowY, int& x, int& y) const {
  if (shown_.width <= 0 || shown_.height <= 0) return false;
  int w = 0, h = 0;
  // Takes the window size, not the renderer's output size as show does: mouse events come in
  // window coordinates, and the two can differ on high-density displays.
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Rect r = pictureIn(w, h);
  if (r.w <= 0 || r.h <= 0) return false;
  x = std::clamp(int(int64_t(windowX - r.x) * shown_.width / r.w), 0, shown_.width - 1);
  y = std::clamp(int(int64_t(windowY - r.y) * shown_.height / r.h), 0, shown_.height - 1);
  return true;
}

}  // namespace host
