// DOS test helpers: a machine whose C: is a fresh host directory under /tmp, and small
// host-side file helpers.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "machine/dos.h"
#include "machine/machine.h"
#include "platform/dos.h"
#include "platform/machine_link.h"

namespace dos_test {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "qp_dos_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = fs::canonical(pattern);
  }
  ~TempDir() {
    std::error_code ec;
    // Give back write permission a test took away, so everything can go.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline void writeHost(const fs::path& p, const std::string& content) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

inline std::string readHost(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A machine with C: on a temporary directory, attached for the platform calls.
struct DosDrive : ::testing::Test {
  DosDrive() : m(config(dir.path())) {
    platformAttach(&m);
    criticalErrorHandlerInstall();
  }
  static machine::MachineConfig config(const fs::path& c) {
    machine::MachineConfig cfg;
    cfg.drives['C'] = c.string();
    return cfg;
  }
  // The DOS names a search finds, in order.
  static std::string findAll(const char* pattern, uint16_t attributes) {
    std::string names;
    for (int rc = dosFind(0x4E, pattern, attributes); rc == 0; rc = dosFind(0x4F, nullptr, 0)) {
      if (!names.empty()) names += ' ';
      names += reinterpret_cast<const char*>(dosTransferArea() + 30);
    }
    return names;
  }

  TempDir dir;
  machine::Machine m;
};

}  // namespace dos_test
