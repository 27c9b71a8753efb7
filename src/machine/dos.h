// MS-DOS (interrupt 21h): memory blocks, drives, directories, files, find first/next,
// string output, the critical-error path through vector 24h, and the two idle calls: the
// idle interrupt 28h and the multiplex (2Fh) release-time-slice call.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "machine/dos_drives.h"
#include "machine/dos_drives_space.h"
#include "machine/dos_memory.h"
#include "machine/memory.h"
#include "machine/regs.h"

namespace machine {

class Machine;

class Dos {
 public:
  explicit Dos(Machine& m);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  uint16_t pspSegment() const { return psp_; }
  // For checks: the first broken memory-control block, 0 while the chain is whole.
  uint16_t firstBrokenMcb() const { return arena_.firstBroken(); }

 private:
  using Call = void (Dos::*)(Regs&);
  struct Function {
    uint8_t ah;
    Call call;
  };
  static const Function kFunctions[];

  enum class HandleKind : uint8_t { Free, Console, Null, File };
  struct Handle {
    HandleKind kind = HandleKind::Free;
    int fd = -1;
    uint8_t access = 0;  // 0 read, 1 write, 2 both
    uint8_t drive = 0;   // files: the drive they are on
  };
  static constexpr size_t kHandles = 20;

  // A path of a call, resolved as far as it goes on the host.
  struct Target {
    DosPath path;
    std::string hostDir;              // the directory holding path.name
    std::optional<HostEntry> entry;  // path.name in it, if there
  };

  void service(Regs& r);
  void multiplex(Regs& r);  // INT 2Fh
  void initPsp();

  // dos.cpp: memory blocks, process, vectors.
  void allocateMemory(Regs& r);
  void freeMemory(Regs& r);
  void resizeMemory(Regs& r);
  void listOfLists(Regs& r);
  void version(Regs& r);
  void setVector(Regs& r);
  void getVector(Regs& r);
  void getPsp(Regs& r);
  void terminate(Regs& r);
  void breakFlag(Regs& r);

  // dos_console.cpp: string output and the transfer area.
  void printCharacter(Regs& r);
  void printString(Regs& r);
  void consoleWrite(const uint8_t* bytes, size_t count);
  void setTransferArea(Regs& r);
  void getTransferArea(Regs& r);

  // dos_critical.cpp: paths and the critical-error path.
  uint16_t resolve(uint16_t seg, uint16_t off, PathUse use, bool writing, Target& t);
  uint16_t driveReady(uint8_t drive, bool writing);
  uint16_t writeProtect(uint8_t drive, const std::string& hostDir);
  // Calls vector 24h until the handler stops asking to retry while `persists`; answers 0
  // when the condition went away, else the error the call fails with.
  uint16_t criticalError(uint8_t drive, uint8_t code, bool writing,
                         const std::function<bool()>& persists);

  // dos_dirs.cpp: drives and directories.
  void selectDrive(Regs& r);
  void currentDrive(Regs& r);
  void changeDirectory(Regs& r);
  void currentDirectory(Regs& r);
  void makeDirectory(Regs& r);
  void removeDirectory(Regs& r);
  void freeDiskSpace(Regs& r);

  // dos_files.cpp: handles.
  void createFile(Regs& r);
  void openFile(Regs& r);
  void closeFile(Regs& r);
  void readFile(Regs& r);
  void writeFile(Regs& r);
  void seekFile(Regs& r);
  int newHandle(int fd, uint8_t access, uint8_t drive);
  Handle* handle(uint16_t number);

  // dos_entries.cpp: delete, attributes, rename.
  void deleteFile(Regs& r);
  void fileAttributes(Regs& r);
  void renameFile(Regs& r);

  // dos_find.cpp: find first and next through the transfer area.
  void findFirst(Regs& r);
  void findNext(Regs& r);
  uint16_t continueSearch(uint32_t dta);

  Machine& m_;
  DosArena arena_;
  DosDrives drives_;
  DriveSpace space_;
  uint16_t psp_ = 0;
  FarAddr dta_;
  bool breakChecking_ = false;
  std::array<Handle, kHandles> handles_;
  std::vector<std::pair<uint8_t, std::string>> searchDirs_;  // drive, host directory
};

// Results of a call: carry clear, or carry set with the DOS error code in AX.
inline void dosOk(Regs& r) { r.setCarry(false); }
inline void dosFail(Regs& r, uint16_t error) {
  r.setCarry(true);
  r.ax = error;
}

}  // namespace machine
