/*
 * Collects printed bytes in a buffer and passes them to a host file or to the standard input of a
 * shell command. The first byte of a job opens the destination, a full buffer is written out, and
 * a quiet spell, a failed write or destruction closes the descriptor. A descriptor of zero or
 * above marks a job in progress, and the other steps go by it.
 */
#include "machine/printer/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace machine::printer {

namespace {

constexpr size_t kBufferBytes = 4096;
// A command that ends this soon after it started never took the job (|false, a typo).
constexpr int kStartChecks = 40;
constexpr auto kStartCheckStep = std::chrono::milliseconds(5);
// A reader that takes nothing for this long has stopped answering.
constexpr int kWriteTimeoutMs = 10000;

// WNOHANG makes this a poll: waitpid gives 0 while the child runs and its pid once it has ended.
// After a true answer the pid must be forgotten, since the system may reuse it.
bool reaped(pid_t child) {
  int status = 0;
  return waitpid(child, &status, WNOHANG) == child;
}

}  // namespace

PrinterPort::PrinterPort(std::string destination) : destination_(std::move(destination)) {}

PrinterPort::~PrinterPort() { endJob(); }

uint8_t PrinterPort::status() const { return destination_.empty() ? kStatusFailed : kStatusReady; }

uint8_t PrinterPort::send(uint8_t byte, uint64_t now) {
  if (fd_ < 0 && !open()) return kStatusFailed;
  pending_.push_back(byte);
  lastByte_ = now;
  // Ready means accepted, not yet written: a write error shows only on the byte that fills the
  // buffer, the 4096th.
  if (pending_.size() < kBufferBytes || flush()) return kStatusReady;
  pending_.clear();
  endJob();
  return kStatusFailed;
}

void PrinterPort::tick(uint64_t now) {
  if (fd_ >= 0 && now - lastByte_ >= kJobIdleMicroseconds) endJob();
}

void PrinterPort::endJob() {
  if (fd_ < 0) return;
  flush();
  pending_.clear();
  close(fd_);
  fd_ = -1;
  // The command goes on by itself (lp hands the job to the spooler); it is reaped if it
  // has finished, and otherwise left to the system.
  if (child_ > 0) reaped(child_);
  child_ = -1;
}

bool PrinterPort::open() {
  if (destination_.empty()) return false;
  return command() ? startCommand() : openFile();
}

bool PrinterPort::openFile() {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (fileStarted_ ? O_APPEND : O_TRUNC);
  fd_ = ::open(destination_.c_str(), flags, 0644);
  if (fd_ < 0) return false;
  fileStarted_ = true;
  return true;
}

bool PrinterPort::startCommand() {
  // A reader that goes away must not end the whole program.
  signal(SIGPIPE, SIG_IGN);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on descriptor 0 survives the exec while both pipe ends close, so the command holds no
  // write end and sees end of input once the port closes its own.
  posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
  const std::string line = destination_.substr(1);
  char sh[] = "/bin/sh";
  char dashC[] = "-c";
  char* argv[] = {sh, dashC, const_cast<char*>(line.c_str()), nullptr};
  pid_t child = -1;
  const int spawned = posix_spawn(&child, sh, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  if (spawned != 0) {
    close(ends[1]);
    return false;
  }
  // Without O_NONBLOCK a full pipe would block write itself, and the time limit in writeAll would
  // never apply.
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  fd_ = ends[1];
  child_ = child;
  // 40 checks of 5 ms hold up the first byte of a command job for about 200 ms.
  for (int i = 0; i < kStartChecks; ++i) {
    if (childEnded()) {
      endJob();
      return false;
    }
    std::this_thread::sleep_for(kStartCheckStep);
  }
  return true;
}

bool PrinterPort::childEnded() {
  if (child_ <= 0 || !reaped(child_)) return false;
  child_ = -1;
  return true;
}

bool PrinterPort::flush() {
  if (pending_.empty()) return true;
  if (command() && childEnded()) return false;
  const bool ok = writeAll(pending_.data(), pending_.size());
  pending_.clear();
  return ok;
}

bool PrinterPort::writeAll(const uint8_t* data, size_t count) {
  while (count > 0) {
    const ssize_t n = write(fd_, data, count);
    if (n > 0) {
      data += n;
      count -= size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return false;
    pollfd p{fd_, POLLOUT, 0};
    // The limit covers one wait, not the whole buffer, so a slow reader that keeps taking bytes is
    // not cut off.
    if (poll(&p, 1, kWriteTimeoutMs) <= 0 || (p.revents & (POLLERR | POLLHUP))) return false;
  }
  return true;
}

}  // namespace machine::printer
