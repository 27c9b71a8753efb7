// DOS start-up state and the INT 21h dispatcher, with the memory, process and vector calls.
#include "machine/dos.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "machine/host_link.h"
#include "machine/machine.h"

namespace machine {

namespace {

constexpr uint8_t kVersionMajor = 5;
constexpr uint8_t kVersionMinor = 0;
constexpr uint16_t kErrInvalidFunction = 1;
constexpr uint8_t kCriticalFail = 3;
constexpr uint16_t kReleaseTimeSlice = 0x1680;

// Offsets in the PSP.
constexpr uint16_t kPspTopSegment = 0x02;
constexpr uint16_t kPspDosCall = 0x50;
constexpr uint16_t kPspCommandTail = 0x80;
// In the list of lists: the number of drive letters (LASTDRIVE).
constexpr uint16_t kListLastDrive = 0x21;

uint32_t at(uint16_t seg, uint16_t off = 0) { return FarAddr{seg, off}.linear(); }

std::string startDirectory() {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::string{} : here.string();
}

}  // namespace

const Dos::Function Dos::kFunctions[] = {
    {0x02, &Dos::printCharacter},  {0x09, &Dos::printString},     {0x0E, &Dos::selectDrive},     {0x19, &Dos::currentDrive},
    {0x1A, &Dos::setTransferArea}, {0x25, &Dos::setVector},       {0x2F, &Dos::getTransferArea},
    {0x30, &Dos::version},         {0x33, &Dos::breakFlag},       {0x35, &Dos::getVector},
    {0x36, &Dos::freeDiskSpace},   {0x39, &Dos::makeDirectory},   {0x3A, &Dos::removeDirectory},
    {0x3B, &Dos::changeDirectory}, {0x3C, &Dos::createFile},      {0x3D, &Dos::openFile},
    {0x3E, &Dos::closeFile},       {0x3F, &Dos::readFile},        {0x40, &Dos::writeFile},
    {0x41, &Dos::deleteFile},      {0x42, &Dos::seekFile},        {0x43, &Dos::fileAttributes},
    {0x47, &Dos::currentDirectory}, {0x48, &Dos::allocateMemory}, {0x49, &Dos::freeMemory},
    {0x4A, &Dos::resizeMemory},    {0x4C, &Dos::terminate},       {0x4E, &Dos::findFirst},
    {0x4F, &Dos::findNext},        {0x51, &Dos::getPsp},          {0x52, &Dos::listOfLists},
    {0x56, &Dos::renameFile},      {0x62, &Dos::getPsp},
};

Dos::Dos(Machine& m)
    : m_(m), arena_(m.memory()), drives_(m.config().drives, startDirectory(), m.config().programDir) {
  const DosLayout layout = planDosLayout(m.config().conventionalKb);
  arena_.format(layout);
  m.memory().write8(at(kDosDataSegment, kListOfListsOffset + kListLastDrive), drives_.count());
  for (const auto& [letter, kb] : m.config().driveKb) space_.cap(uint8_t(letter - 'A'), uint64_t(kb) * 1024);
  psp_ = layout.psp;
  dta_ = FarAddr{psp_, kPspCommandTail};
  initPsp();
  // stdin, stdout, stderr, then AUX and PRN, which lead nowhere here.
  handles_[0].kind = handles_[1].kind = handles_[2].kind = HandleKind::Console;
  handles_[1].access = handles_[2].access = 1;
  handles_[3] = {HandleKind::Null, -1, 2};
  handles_[4] = {HandleKind::Null, -1, 1};
  m.setVector(0x21, m.registerNative([this](Regs& r) { service(r); }));
  // Without a program handler every critical error fails the call.
  m.setVector(0x24, m.registerNative([](Regs& r) { r.setAl(kCriticalFail); }));
  // DOS's idle interrupt: a program with nothing to do until input comes calls it.
  m.setVector(0x28, m.registerNative([&m](Regs&) { m.idle(); }));
  m.setVector(0x2F, m.registerNative([this](Regs& r) { multiplex(r); }));
}

Dos::~Dos() {
  for (Handle& h : handles_) {
    if (h.kind == HandleKind::File) close(h.fd);
  }
}

void Dos::initPsp() {
  Memory& mem = m_.memory();
  mem.write16(at(psp_), 0x20CD);  // INT 20h
  mem.write16(at(psp_, kPspTopSegment), kMemoryTop);
  mem.write16(at(psp_, kPspDosCall), 0x21CD);  // INT 21h, RETF
  mem.write8(at(psp_, kPspDosCall + 2), 0xCB);
  mem.write8(at(psp_, kPspCommandTail), 0);
  mem.write8(at(psp_, kPspCommandTail + 1), 0x0D);
}

void Dos::service(Regs& r) {
  for (const Function& f : kFunctions) {
    if (f.ah == r.ah()) {
      (this->*f.call)(r);
      return;
    }
  }
  dosFail(r, kErrInvalidFunction);
}

void Dos::multiplex(Regs& r) {
  // Release time slice: the program waits for the next event. AL 0 says the call is
  // supported; every other multiplex function finds nobody and leaves the registers.
  if (r.ax != kReleaseTimeSlice) return;
  m_.idle();
  r.setAl(0);
}

void Dos::allocateMemory(Regs& r) {
  const ArenaResult result = arena_.allocate(r.bx, psp_);
  if (result.error) {
    dosFail(r, result.error);
    r.bx = result.value;
    return;
  }
  r.ax = result.value;
  dosOk(r);
}

void Dos::freeMemory(Regs& r) {
  const uint16_t error = arena_.release(r.es);
  if (error) return dosFail(r, error);
  dosOk(r);
}

void Dos::resizeMemory(Regs& r) {
  const ArenaResult result = arena_.resize(r.es, r.bx);
  if (result.error) {
    dosFail(r, result.error);
    r.bx = result.value;
    return;
  }
  dosOk(r);
}

void Dos::listOfLists(Regs& r) {
  r.es = kDosDataSegment;
  r.bx = kListOfListsOffset;
}

void Dos::version(Regs& r) {
  r.ax = uint16_t(kVersionMinor << 8 | kVersionMajor);
  r.bx = 0;  // OEM 0, no serial number
  r.cx = 0;
}

void Dos::setVector(Regs& r) { m_.setVector(r.al(), FarAddr{r.ds, r.dx}); }

void Dos::getVector(Regs& r) {
  const FarAddr v = m_.getVector(r.al());
  r.es = v.seg;
  r.bx = v.off;
}

void Dos::getPsp(Regs& r) { r.bx = psp_; }

void Dos::terminate(Regs& r) { throw ProgramExit{r.al()}; }

void Dos::breakFlag(Regs& r) {
  // Ctrl-Break checking: AL 0 reads it into DL, AL 1 sets it from DL.
  if (r.al() == 1) breakChecking_ = r.dl() != 0;
  r.setDl(breakChecking_ ? 1 : 0);
}

}  // namespace machine
