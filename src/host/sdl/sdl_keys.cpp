#include "host/sdl/sdl_keys.h"

namespace host {

namespace {

struct SdlName {
  SDL_Keycode sym;
  const char* name;  // a key name of the script language
};

// Keys that never type. Space does (after a dead key it types the accent), so it is not
// here; the keypad gives its digits and signs whatever the layout.
constexpr SdlName kNamed[] = {
    {SDLK_ESCAPE, "Esc"},     {SDLK_RETURN, "Enter"},   {SDLK_KP_ENTER, "Enter"},
    {SDLK_TAB, "Tab"},        {SDLK_BACKSPACE, "Backspace"},
    {SDLK_DELETE, "Delete"},  {SDLK_INSERT, "Insert"},  {SDLK_HOME, "Home"},
    {SDLK_END, "End"},        {SDLK_PAGEUP, "PgUp"},    {SDLK_PAGEDOWN, "PgDn"},
    {SDLK_UP, "Up"},          {SDLK_DOWN, "Down"},      {SDLK_LEFT, "Left"},
    {SDLK_RIGHT, "Right"},    {SDLK_F1, "F1"},          {SDLK_F2, "F2"},
    {SDLK_F3, "F3"},          {SDLK_F4, "F4"},          {SDLK_F5, "F5"},
    {SDLK_F6, "F6"},          {SDLK_F7, "F7"},          {SDLK_F8, "F8"},
    {SDLK_F9, "F9"},          {SDLK_F10, "F10"},        {SDLK_KP_0, "0"},
    {SDLK_KP_1, "1"},         {SDLK_KP_2, "2"},         {SDLK_KP_3, "3"},
    {SDLK_KP_4, "4"},         {SDLK_KP_5, "5"},         {SDLK_KP_6, "6"},
    {SDLK_KP_7, "7"},         {SDLK_KP_8, "8"},         {SDLK_KP_9, "9"},
    {SDLK_KP_PERIOD, "."},    {SDLK_KP_PLUS, "+"},      {SDLK_KP_MINUS, "-"},
    {SDLK_KP_MULTIPLY, "*"},  {SDLK_KP_DIVIDE, "/"},
};

}  // namespace

bool isModifierKey(SDL_Scancode scancode) {
  return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) ||
         scancode == SDL_SCANCODE_CAPSLOCK || scancode == SDL_SCANCODE_NUMLOCKCLEAR ||
         scancode == SDL_SCANCODE_SCROLLLOCK || scancode == SDL_SCANCODE_MODE;
}

WindowKey windowKeyFromSdl(const SDL_Keysym& keysym) {
  WindowKey key;
  key.flags = shiftFlagsFromSdl(keysym.mod);
  key.scan = scanForUsbUsage(unsigned(keysym.scancode));
  key.rightAltOnly = (keysym.mod & KMOD_RALT) && !(keysym.mod & (KMOD_LALT | KMOD_CTRL));
  for (const SdlName& n : kNamed) {
    if (n.sym != keysym.sym) continue;
    std::string error;
    key.named = parseKeyName(n.name, key.press, error);
    return key;
  }
  // The layout's key by its unshifted character, when a PC keyboard has that character;
  // the real modifier keys say whether Shift is down.
  if (keysym.sym >= ' ' && keysym.sym <= '~' && keyForCharacter(char(keysym.sym), key.press)) {
    key.press.modifiers = 0;
  }
  return key;
}

uint8_t shiftFlagsFromSdl(Uint16 mod) {
  uint8_t flags = 0;
  if (mod & KMOD_RSHIFT) flags |= kShiftRightBit;
  if (mod & KMOD_LSHIFT) flags |= kShiftBit;
  if (mod & KMOD_CTRL) flags |= kCtrlBit;
  if (mod & KMOD_ALT) flags |= kAltBit;
  return flags;
}

}  // namespace host
