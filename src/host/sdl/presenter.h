// The window and what it shows: the scanned-out frame scaled by a whole factor, stretched
// to the tube's aspect (320 x 200 shows as 4:3), letterboxed when the window is another
// shape, and window positions mapped back to display pixels.
#pragma once

#include <SDL.h>

#include <string>

#include "machine/video/video.h"

namespace host {

class Presenter {
 public:
  Presenter() = default;
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // `scale` 0: the largest factor that fits the desktop.
  bool open(const char* title, int scale, bool fullscreen, std::string& error);
  // Shows `frame`; does nothing when neither it nor the window changed since last time.
  void show(const machine::Frame& frame);
  // The window needs drawing again (exposed, resized).
  void invalidate() { dirty_ = true; }
  // Window coordinates to a pixel of the display shown (clamped to it); false before
  // the first frame.
  bool toDisplay(int windowX, int windowY, int& x, int& y) const;
  int displayWidth() const { return shown_.width; }
  int displayHeight() const { return shown_.height; }

 private:
  void fitWindow();
  SDL_Rect pictureIn(int width, int height) const;
  bool sameAsShown(const machine::Frame& frame) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int scale_ = 0;
  bool fullscreen_ = false;
  bool dirty_ = true;
  machine::Frame shown_;
};

}  // namespace host
