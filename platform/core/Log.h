#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tf {

// The free-form diagnostic log: one line per entry, no levels. Lines go to stderr
// (unless quiet), to an optional file, and are kept so tests and scripts can read them.
class Log {
 public:
  void write(const std::string& line);
  bool openFile(const std::string& path);
  void setEcho(bool toStderr) { echo_ = toStderr; }
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& text, size_t from = 0) const;
  // Called for each new line (the script player waits on log lines this way).
  void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

 private:
  std::vector<std::string> lines_;
  std::ofstream file_;
  bool echo_ = true;
  std::function<void(const std::string&)> listener_;
};

}  // namespace tf
