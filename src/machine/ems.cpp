// Expanded-memory manager: logical pages are host blocks; mapping one re-points the four
// 4 KB page-table entries of its frame slot, so nothing is ever copied.
#include "machine/ems.h"

#include <algorithm>
#include <cstring>

#include "machine/machine.h"

namespace machine {

namespace {

constexpr uint8_t kOk = 0x00;
constexpr uint8_t kBadHandle = 0x83;
constexpr uint8_t kBadFunction = 0x84;
constexpr uint8_t kNoHandles = 0x85;
constexpr uint8_t kMoreThanTotal = 0x87;
constexpr uint8_t kMoreThanFree = 0x88;
constexpr uint8_t kZeroPages = 0x89;
constexpr uint8_t kBadLogicalPage = 0x8A;
constexpr uint8_t kBadPhysicalPage = 0x8B;
constexpr uint8_t kBadSubfunction = 0x8F;

constexpr uint8_t kVersion = 0x40;
constexpr uint16_t kUnmap = 0xFFFF;
constexpr unsigned kMaxHandles = 255;
// LIM 4.0 addresses at most 32 MB; the page counts travel in 16-bit registers.
constexpr unsigned kMaxPages = 2048;

constexpr char kDeviceName[] = "EMMXXXX0";
constexpr uint16_t kNameOffset = 10;
// The name's 8 characters fill offsets 10 to 17, so the entry point at 18 is the first byte after
// them.
constexpr uint16_t kEntryOffset = 0x12;

// Segment D000h is linear D0000h, page D0h of the 4 KB table; each slot then takes 4 table pages,
// or 400h paragraphs.
constexpr uint32_t kFramePage = (uint32_t(Ems::kFrameSegment) << 4) >> Memory::kPageShift;
constexpr uint32_t kTablePagesPerEmsPage = Ems::kPageBytes / Memory::kPageSize;
constexpr uint16_t kSlotParagraphs = uint16_t(Ems::kPageBytes >> 4);

}  // namespace

// Sets up the page pool, the handle table and the driver segment. The store_ and handles_ vectors
// keep their size from here on, so page indices and Handle pointers stay valid.
Ems::Ems(Machine& m) : m_(m) {
  shown_.fill(-1);
  if (m.config().emsKb == 0) {
    // No manager: INT 67h is a bare IRET in a segment that holds no device name.
    m.setVector(0x67, m.registerNative([](Regs&) {}));
    return;
  }
  // A remainder below 16 KB is dropped: 100 KB gives 6 pages. The store starts as empty pointers,
  // and mapFrame makes each block when it is first needed.
  const unsigned total = std::min(m.config().emsKb / (kPageBytes / 1024), kMaxPages);
  store_.resize(total);
  pageUsed_.assign(total, false);
  handles_.resize(kMaxHandles);
  handles_[0].open = true;  // the operating system's handle, always there

  const uint32_t driver = uint32_t(kDriverSegment) << 4;
  // The driver page must be mapped before the next steps, because the name and the IRET at the
  // entry point are written through emulated memory, and writes to an unmapped page are lost.
  m.memory().mapHost(driver >> Memory::kPageShift, 1, driverPage_.data());
  m.memory().writeBlock(driver + kNameOffset, kDeviceName, std::strlen(kDeviceName));
  const FarAddr entry{kDriverSegment, kEntryOffset};
  m.registerNativeAt(entry, [this](Regs& r) { service(r); });
  m.setVector(0x67, entry);
}

// Dispatches on AH. Cases that break share the success status at the end; those that return have
// set AH themselves.
void Ems::service(Regs& r) {
  switch (r.ah()) {
    case 0x40:
      break;
    case 0x41:
      r.bx = kFrameSegment;
      break;
    case 0x42:
      r.bx = freePages();
      r.dx = uint16_t(store_.size());
      break;
    case 0x43:
      return allocate(r);
    case 0x44:
      return map(r);
    case 0x45:
      return release(r);
    case 0x46:
      r.setAl(kVersion);
      break;
    case 0x4B:
      // Handle 0 is counted as well, so the answer is at least 1.
      r.bx = uint16_t(std::count_if(handles_.begin(), handles_.end(),
                                    [](const Handle& h) { return h.open; }));
      break;
    case 0x4C: {
      const Handle* h = handle(r.dx);
      if (!h) return r.setAh(kBadHandle);
      r.bx = uint16_t(h->pages.size());
      break;
    }
    case 0x58:
      return mappableArray(r);
    default:
      return r.setAh(kBadFunction);
  }
  r.setAh(kOk);
}

Ems::Handle* Ems::handle(uint16_t number) {
  if (number >= handles_.size() || !handles_[number].open) return nullptr;
  return &handles_[number];
}

uint16_t Ems::freePages() const {
  return uint16_t(std::count(pageUsed_.begin(), pageUsed_.end(), false));
}

// Checks everything before changing anything, so a refused request leaves pages and handles
// untouched. The order decides which error a program sees when several apply.
void Ems::allocate(Regs& r) {
  const uint16_t wanted = r.bx;
  if (wanted == 0) return r.setAh(kZeroPages);
  if (wanted > store_.size()) return r.setAh(kMoreThanTotal);
  if (wanted > freePages()) return r.setAh(kMoreThanFree);
  // The search starts at 1 because handle 0 is reserved.
  const auto slot = std::find_if(handles_.begin() + 1, handles_.end(),
                                 [](const Handle& h) { return !h.open; });
  if (slot == handles_.end()) return r.setAh(kNoHandles);
  slot->open = true;
  // Takes the lowest free pages, which need not be adjacent: with 0 and 2 in use, a request for
  // two gets 1 and 3, and logical page 1 then means store page 3. The loop ends inside the pool
  // because enough free pages were confirmed above.
  for (uint16_t page = 0; slot->pages.size() < wanted; ++page) {
    if (pageUsed_[page]) continue;
    pageUsed_[page] = true;
    slot->pages.push_back(page);
  }
  r.dx = uint16_t(slot - handles_.begin());
  r.setAh(kOk);
}

void Ems::map(Regs& r) {
  const unsigned physical = r.al();
  if (physical >= kPhysicalPages) return r.setAh(kBadPhysicalPage);
  const Handle* h = handle(r.dx);
  if (!h) return r.setAh(kBadHandle);
  // Must come before the range check, which would refuse FFFFh as a logical page. Unmapping still
  // needs an open handle.
  if (r.bx == kUnmap) {
    mapFrame(physical, -1);
    return r.setAh(kOk);
  }
  if (r.bx >= h->pages.size()) return r.setAh(kBadLogicalPage);
  mapFrame(physical, h->pages[r.bx]);
  r.setAh(kOk);
}

void Ems::release(Regs& r) {
  Handle* h = handle(r.dx);
  if (!h) return r.setAh(kBadHandle);
  for (const uint16_t page : h->pages) {
    pageUsed_[page] = false;
    // A freed page must not stay visible through the frame.
    for (unsigned slot = 0; slot < kPhysicalPages; ++slot) {
      // One page can be shown in several slots at once, so the search goes on after a hit.
      if (shown_[slot] == page) mapFrame(slot, -1);
    }
  }
  // allocate counts on a closed handle having an empty list, since it adds pages until the list
  // reaches the wanted size.
  h->pages.clear();
  // Handle 0 belongs to the system and stays open with no pages.
  h->open = r.dx == 0;
  r.setAh(kOk);
}

// AL = 0 writes the table to ES:DI and returns the count; AL = 1 returns the count alone.
void Ems::mappableArray(Regs& r) {
  if (r.al() > 1) return r.setAh(kBadSubfunction);
  if (r.al() == 0) {
    const uint32_t at = (uint32_t(r.es) << 4) + r.di;
    for (unsigned slot = 0; slot < kPhysicalPages; ++slot) {
      // Each entry is 4 bytes, the slot's segment and then its number: D000h/0, D400h/1, D800h/2,
      // DC00h/3.
      m_.memory().write16(at + slot * 4, uint16_t(kFrameSegment + slot * kSlotParagraphs));
      m_.memory().write16(at + slot * 4 + 2, uint16_t(slot));
    }
  }
  r.cx = kPhysicalPages;
  r.setAh(kOk);
}

// The one place that changes the frame, so shown_ and the page table stay in step. Slot 2 starts
// at table page D0h + 8 = D8h.
void Ems::mapFrame(unsigned physical, int32_t page) {
  const uint32_t first = kFramePage + physical * kTablePagesPerEmsPage;
  shown_[physical] = page;
  if (page < 0) return m_.memory().unmap(first, kTablePagesPerEmsPage);
  auto& block = store_[size_t(page)];
  // The block outlives unmapping and release, so the page keeps its bytes when it is mapped again.
  if (!block) block = std::make_unique<uint8_t[]>(kPageBytes);  // zeroed
  m_.memory().mapHost(first, kTablePagesPerEmsPage, block.get());
}

}  // namespace machine
