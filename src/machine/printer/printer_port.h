// One parallel port's printer, which is a host file or a host command reading its standard
// input ("|lp -d queue"). A job starts with the first byte and ends when the port has been
// quiet for a while (kJobIdleMicroseconds of machine time) or the machine goes: then the
// file is closed (a later job is added to its end) or the command's input is closed, so a
// spooler such as lp takes the job. A destination that does not take a byte (a file that
// cannot be opened, a command that has ended or stopped reading) answers time-out.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace machine::printer {

// BIOS printer status bits (INT 17h, AH).
inline constexpr uint8_t kStatusTimeOut = 0x01;
inline constexpr uint8_t kStatusIoError = 0x08;
inline constexpr uint8_t kStatusSelected = 0x10;
inline constexpr uint8_t kStatusNotBusy = 0x80;
inline constexpr uint8_t kStatusReady = kStatusNotBusy | kStatusSelected;
inline constexpr uint8_t kStatusFailed = kStatusTimeOut | kStatusIoError;

inline constexpr uint64_t kJobIdleMicroseconds = 2000000;

class PrinterPort {
 public:
  explicit PrinterPort(std::string destination);
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // Sends one byte at machine time `now`; answers the status byte.
  uint8_t send(uint8_t byte, uint64_t now);
  uint8_t status() const;
  // Ends the job when the port has been quiet long enough.
  void tick(uint64_t now);
  void endJob();
  bool jobOpen() const { return fd_ >= 0; }

 private:
  bool command() const { return !destination_.empty() && destination_[0] == '|'; }
  bool open();
  bool openFile();
  bool startCommand();
  bool flush();
  bool writeAll(const uint8_t* data, size_t count);
  bool childEnded();

  std::string destination_;
  int fd_ = -1;
  pid_t child_ = -1;
  bool fileStarted_ = false;  // the file was truncated once; later jobs go to its end
  bool failed_ = false;
  std::vector<uint8_t> pending_;
  uint64_t lastByte_ = 0;
};

}  // namespace machine::printer
