// Gadget lists from compact definitions. The records live in the near heap; each new
// gadget becomes the head, so the list runs from the last gadget of the definition (the
// bottom-right one) to the first.
#include <cstdint>
#include <cstring>
#include <new>

#include "input/tool_state.h"
#include "platform/fatal_exit.h"
#include "platform/near_heap.h"
#include "requesters/requester.h"

namespace {

constexpr char kFatalBuild[] = "DI2";
// Extra bytes that let the record start at an aligned address: with alignment 8 the slack is 7,
// and a block at 0x1003 gives a record at 0x1008.
constexpr uint16_t kAlignSlack = alignof(Gadget) - 1;

// A zeroed record in the near heap, aligned for the host.
Gadget* newGadget(uint8_t kind, uint8_t align) {
  const FarPtr block = nearAlloc(uint16_t(sizeof(Gadget) + kAlignSlack));
  uint8_t* host = block.seg ? farPointer(block) : nullptr;
  if (!host) fatalExit(kFatalBuild);
  const auto at = reinterpret_cast<uintptr_t>(host);
  void* aligned = reinterpret_cast<void*>((at + kAlignSlack) & ~uintptr_t(kAlignSlack));
  std::memset(aligned, 0, sizeof(Gadget));
  Gadget* g = new (aligned) Gadget;
  g->kind = kind;
  g->align = align;
  // nearFree needs the block as it was allocated, and the aligned record may start later in it.
  g->block = block;
  return g;
}

// Three cursors that advance separately and check no bounds. The readers must take bytes and texts
// in the definition's order, and with a callback table each GK_SLIDER entry uses up three
// callbacks, null ones included.
struct Reader {
  const uint8_t* bytes;
  const char* const* texts;
  const SliderCallback* callbacks;
  uint8_t byte() { return *bytes++; }
  const char* text() { return *texts++; }
  SliderCallback callback() { return callbacks ? *callbacks++ : nullptr; }
};

void readSlider(Reader& in, Gadget& g) {
  g.x = in.byte();
  g.y = in.byte();
  g.w = in.byte();
  g.h = in.byte();
  SliderFields& s = g.slider;
  s.horizontal = in.byte();
  s.reverse = in.byte();
  s.step = in.byte();
  s.value = in.byte();
  s.maximum = in.byte();
  s.pressed = in.callback();
  s.changed = in.callback();
  s.released = in.callback();
}

void readList(Reader& in, Gadget& g) {
  ListFields& l = g.list;
  l.columns = in.byte();
  l.rows = in.byte();
  l.count = in.byte();
  // Signed, so a byte of 255 means no selection (-1).
  l.selected = int8_t(in.byte());
  // The slider is not linked into the requester's gadgets; it is reached through the list, which
  // places and frees it.
  Gadget* s = newGadget(GK_SLIDER, GA_LEFT);
  s->slider.owner = &g;
  s->slider.step = 1;
  l.slider = s;
}

void readFields(Reader& in, Gadget& g) {
  switch (g.kind) {
    case GK_BUTTON:
    case GK_NARROW_BUTTON:
      g.button.narrow = g.kind == GK_NARROW_BUTTON;
      g.button.isDefault = in.byte();
      g.button.text = in.text();
      return;
    case GK_RADIO:
      g.toggle.group = in.byte();
      g.toggle.text = in.text();
      return;
    case GK_CHECK:
      g.toggle.text = in.text();
      return;
    case GK_TEXT:
      g.field.maxLength = in.byte();
      // Has to be writable memory, not a string literal, as it becomes the field's buffer.
      g.field.buffer = const_cast<char*>(in.text());
      return;
    case GK_SLIDER: readSlider(in, g); return;
    case GK_LIST: readList(in, g); return;
    case GK_LABEL:
    case GK_HEADING:
      g.label.text = in.text();
      return;
    case GK_SPACE:
      g.w = in.byte();
      g.h = in.byte();
      return;
    case GK_ADD_SPACE:
    case GK_TAB_COLUMN:
    case GK_OFFSET:
      g.code.value = in.byte();
      return;
    default: return;
  }
}

void freeGadget(Gadget* g) {
  if (g->kind == GK_LIST && g->list.slider) freeGadget(g->list.slider);
  nearFree(g->block);
}

}  // namespace

// Frees the old list first, so `req.gadgets` must be null or a valid list on entry.
void requesterBuild(Requester& req, const uint8_t* definition, const char* const* texts,
                    const SliderCallback* callbacks) {
  requesterFreeGadgets(req);
  Reader in{definition, texts, callbacks};
  for (uint8_t entry = in.byte(); entry != kDefinitionEnd; entry = in.byte()) {
    // 0x46 splits into kind 6, a label, and alignment 0x40, centred.
    Gadget* g = newGadget(uint8_t(entry & 0x3F), uint8_t(entry & 0xC0));
    readFields(in, *g);
    g->next = req.gadgets;
    req.gadgets = g;
  }
}

void requesterFreeGadgets(Requester& req) {
  for (Gadget* g = req.gadgets; g;) {
    // Read before the block holding it is freed.
    Gadget* next = g->next;
    freeGadget(g);
    g = next;
  }
  req.gadgets = nullptr;
  // It may point into the list just freed.
  req.activeField = nullptr;
}

void requesterFree(Requester& req) {
  requesterFreeGadgets(req);
  selectTool(toolState.lastDrawingTool);
}
